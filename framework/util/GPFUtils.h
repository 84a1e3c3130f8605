#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/scene/Node.h"
#include "framework/timing/Callbacks.h"

namespace jv {

class Animator;
class SkeletonAnimation;
class SkeletonGraphic;
class Texture;

// Time stamps, skeletal playback, small motions and price texts for the game's code.
class GPFUtils {
 public:
  // Seconds of local time since the start of the year 1.
  static double GetSecondsByCurrentTime();
  static double DateTimeToSeconds(LocalTime time);
  // Whole seconds of local time since the start of the year 2000: the unit in which the game stores instants.
  static double GetSecondsFormZeroYear();
  // To and from "yyyy-MM-dd-HH-mm-ss". Reading throws unless the text begins with a valid date and time.
  static std::string TimeToString(LocalTime time);
  static LocalTime StringToDateTime(std::string_view text);

  // Both stop the schedules of the skeleton's node, play the animation, and schedule the callback for one
  // length of it later, also when it loops. For an animation that the skeleton lacks they never call back,
  // and answer false.
  static bool PlaySkeletonGraphic(SkeletonGraphic& skeleton, const std::string& animation, bool loop,
                                  ED_Void callback = nullptr);
  static bool PlaySkeletonAnimation(SkeletonAnimation& skeleton, const std::string& animation, bool loop,
                                    ED_Void callback = nullptr);

  // A squash-and-stretch bounce about the base scale, or about the node's present x scale. It activates the
  // node and cuts off its running actions, and leaves the scale close to the base, not on it.
  static void QEffect(Node& node, float interval, ED_Void callback, float delay);
  static void QEffect(Node& node, float baseScale, float interval, ED_Void callback, float delay);
  // Moves the node by about the offset's x and y, in `jump` hops.
  static void JumpBy(Node& node, Vec3 offset, float height, int jump, float duration, float delay,
                     ED_Void callback = nullptr);

  // A cosine that dies away as x grows: about 1, about `origin` and about 0.
  static float DampMotion(float x, float offset, float dampingFactor, float velocityFactor);
  static float DampMotion(float origin, float x, float offset, float dampingFactor, float velocityFactor);
  static float DampMotionInverse(float x, float offset, float dampingFactor, float velocityFactor);

  // The first number in a shop's price text, with the sign that stands right before it: "US$4.99" gives
  // "$4.99".
  static std::string GetPriceNum(std::string_view price);

  // Moves the node and all below it to the layer.
  static void ChangeLayer(Node& node, std::string_view layerName);
  // A new texture with a copy of the pixels.
  static std::shared_ptr<Texture> TextureToTexture2D(const Texture& texture);
  // Gives the animator the controller controllers/<path>.json. Throws if that is missing or malformed.
  static void AddAnimatorController(Animator& animator, const std::string& path);
  // Destroys a node or a component, if it exists.
  template <class T>
  static void DestroyObj(Ref<T> object) {
    if (object) object->Destroy();
  }
  // The caller's source file. The argument is the compiler's to give.
  static std::string GetCurSourceFileName(const char* file = __builtin_FILE()) { return file; }
};

}  // namespace jv
