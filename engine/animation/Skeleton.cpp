/*
 * Plays one animation of a shared skeleton description and draws the result. Play picks the
 * animation and OnFrame advances its time, while the pose itself is worked out in Draw from that
 * time alone. Draw first finds each bone's way to the screen, then puts the slots' sprites on the
 * bones. The sprites are fetched in OnEnable and dropped in OnDisable, so the time and the
 * animation outlast a spell of being disabled.
 */
#include "engine/animation/Skeleton.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<SkeletonGraphic> kGraphicType("SkeletonGraphic");
const ComponentType<SkeletonAnimation> kAnimationType("SkeletonAnimation");

}  // namespace

std::optional<float> Skeleton::DurationOf(std::string_view animation) const {
  if (!mData) return std::nullopt;
  const auto found = mData->animations.find(animation);
  return found == mData->animations.end() ? std::nullopt : std::optional(found->second.duration);
}

void Skeleton::Play(std::string animation, bool loop) {
  // The pointer leads into mData's map and is good for as long as mData is held. The name is
  // looked up before it is moved from.
  mAnimation = DurationOf(animation) ? &mData->animations.at(animation) : nullptr;
  mAnimationName = std::move(animation);
  mLoop = loop;
  mTime = 0;
}

void Skeleton::Read(ComponentFields& fields) {
  Graphic::Read(fields);
  mData =
      fields["skeleton"].Follow([](const std::string& path) { return Resources::Load<SkeletonData>(path); });
  mPose.resize(mData->bones.size());
  fields.Read("loop", mLoop);
  if (const Field animation = fields["animation"]; animation.exists()) {
    Play(animation.As<std::string>(), mLoop);
    if (!mAnimation) animation.Fail("the skeleton has no animation of this name");
  }
}

void Skeleton::OnEnable() {
  if (!mData) return;
  mSprites.clear();
  for (const SkeletonData::Slot& slot : mData->slots)
    mSprites.push_back(slot.sprite->atlas->GetSprite(slot.sprite->name));
}

void Skeleton::OnFrame() {
  // An animation that does not loop stops with its time at or past the duration, so this also
  // keeps onComplete from being raised again.
  if (!mAnimation || mTime >= mAnimation->duration) return;
  mTime += Time::deltaTime();
  if (mTime < mAnimation->duration) return;
  // The overshoot carries into the next round: 1.6 seconds of a 1.5 second animation go on from
  // 0.1. This is done before onComplete, so that a handler may Play something else.
  if (mLoop) mTime = std::fmod(mTime, mAnimation->duration);
  onComplete();
}

void Skeleton::Draw(DrawList& list, const DrawState& state) {
  const Color tint = ColorIn(state);
  if (!mData || tint.a <= 0) return;

  const Affine toPixels = state.localToPixels();
  for (std::size_t i = 0; i < mPose.size(); ++i) {
    const SkeletonData::Bone& bone = mData->bones[i];
    SkeletonData::Placement now = bone.rest;
    if (mAnimation) {
      const SkeletonData::BoneTracks& tracks = mAnimation->bones[i];
      // Tracks are changes to the rest placement. Position and rotation add to it and scale
      // multiplies it, hence the neutral values 0 and 1 for a track without keys.
      now.position += tracks.position.At(mTime, Vec2(0));
      now.rotation += tracks.rotation.At(mTime, Vec2(0)).x;
      now.scale *= tracks.scale.At(mTime, Vec2(1));
    }
    // A parent stands earlier in the list than its children, so its pose is already this frame's.
    mPose[i] = (bone.parent < 0 ? toPixels : mPose[bone.parent]) *
               Affine::Placed(now.position, now.rotation, now.scale);
  }
  // Goes by the sprites held, so nothing is drawn while there are none.
  for (std::size_t i = 0; i < mSprites.size(); ++i) {
    const SkeletonData::Slot& slot = mData->slots[i];
    const Sprite& sprite = *mSprites[i];
    // A keyed alpha replaces the slot's own, whereas the tint multiplies the outcome.
    const float alpha = mAnimation ? mAnimation->alphas[i].At(mTime, Vec2(slot.color.a)).x : slot.color.a;
    list.AddQuad({sprite.texture.get(), state.clip}, mPose[slot.bone] * slot.onBone, sprite.Kept(slot.rect),
                 sprite.uv, ToPixel(slot.color.WithAlpha(alpha) * tint));
  }
}

}  // namespace jv
