#pragma once

#include <optional>
#include <string>

#include "engine/animation/SkeletonData.h"
#include "engine/ui/Graphic.h"

namespace jv {

// Draws a skeleton at its node's pivot, tinted by its colour: at rest, or in the animation last played.
class Skeleton : public Graphic {
 public:
  // At the end of the animation, and of each round of a looping one.
  Event<> onComplete;

  // In seconds; none if the skeleton has no such animation.
  std::optional<float> DurationOf(std::string_view animation) const;
  // From its start. One that does not loop stays in its last pose. An unknown name returns the skeleton to
  // rest.
  void Play(std::string animation, bool loop);
  const std::string& animationName() const { return mAnimationName; }
  const std::shared_ptr<const SkeletonData>& data() const { return mData; }
  bool loops() const { return mLoop; }

  void Read(ComponentFields& fields) override;
  // As an image does, it holds its sprites' pages only while it is enabled, so that what is held of a
  // skeleton that a panel alone shows is its description.
  void OnEnable() override;
  void OnDisable() override { mSprites.clear(); }
  void OnFrame() override;
  void Draw(DrawList& list, const DrawState& state) override;

 private:
  std::shared_ptr<const SkeletonData> mData;
  const SkeletonData::Animation* mAnimation = nullptr;
  std::string mAnimationName;
  float mTime = 0;
  bool mLoop = false;
  // Each bone's way to the screen; kept only for its memory.
  std::vector<Affine> mPose;
  // Each slot's sprite with its page, while enabled.
  std::vector<SpritePtr> mSprites;
};

// A skeleton in a user interface, and one that stands in the scene by itself. They behave alike.
class SkeletonGraphic : public Skeleton {};
class SkeletonAnimation : public Skeleton {};

}  // namespace jv
