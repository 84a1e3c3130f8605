/*
 * Starts skeletal animations with a timed completion, and sets controllers, layers and texture
 * copies. Both players hand their callback to one helper, which replaces the schedules of the
 * skeleton's node and takes the delay from the animation's own length; its answer becomes theirs.
 * The graphic plays only after that lookup succeeds, the other skeleton before it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "framework/timing/Schedule.h"
#include "framework/util/GPFUtils.h"

namespace jv {
namespace {

// Answers whether the skeleton has the animation.
bool ScheduleCompletion(const Skeleton& skeleton, const std::string& animation, ED_Void callback) {
  // Stopping comes before the lookup, so a request for a missing animation still cancels the
  // completion of the one before it.
  Schedule::StopAllSchedule(skeleton.node());
  const std::optional<float> duration = skeleton.DurationOf(animation);
  if (!duration) return false;
  // Without a callback the completion waits without allocating.
  if (callback)
    Schedule::ScheduleOnce(
        skeleton.node(), [done = std::move(callback)](float) { done(); }, *duration);
  else
    Schedule::ScheduleOnce(
        skeleton.node(), [](float) {}, *duration);
  return true;
}

}  // namespace

bool GPFUtils::PlaySkeletonGraphic(SkeletonGraphic& skeleton, const std::string& animation, bool loop,
                                   ED_Void callback) {
  // The colour is set even when the animation turns out to be missing.
  skeleton.SetColor(kWhite);
  if (!ScheduleCompletion(skeleton, animation, std::move(callback))) return false;
  skeleton.Play(animation, loop);
  return true;
}

bool GPFUtils::PlaySkeletonAnimation(SkeletonAnimation& skeleton, const std::string& animation, bool loop,
                                     ED_Void callback) {
  skeleton.Play(animation, loop);
  return ScheduleCompletion(skeleton, animation, std::move(callback));
}

void GPFUtils::AddAnimatorController(Animator& animator, const std::string& path) {
  animator.SetController(Resources::Load<AnimatorController>(path));
}

std::shared_ptr<Texture> GPFUtils::TextureToTexture2D(const Texture& texture) {
  return Texture::Create(texture.ReadPixels());
}

void GPFUtils::ChangeLayer(Node& node, std::string_view layerName) {
  const int layer = Layers::IndexOf(layerName);
  // The check stands before the first write, so an unknown name leaves the subtree as it was.
  if (layer < 0) return Log::Error("Layer中不存在,请手动添加LayerName");
  node.layer = layer;
  for (const auto& child : node.children()) ChangeLayer(*child, layerName);
}

}  // namespace jv
