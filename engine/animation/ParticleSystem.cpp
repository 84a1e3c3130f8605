/*
 * Simulates a capped set of sprite particles and draws them as quads. Emit gives each new particle
 * its random values and converts them to the simulation space; OnFrame then ages and moves the
 * particles there, and Draw takes them from that space to pixels. Play starts a round with its
 * burst, and OnFrame adds the steady emission and begins the next round if the system loops.
 * Particles already in flight live out their time after emission ends.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<ParticleSystem> kType("ParticleSystem");

constexpr int kMostParticles = 1000;

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

// Rises from 0 to 1 over the first `length` of the way.
float Ramp(float way, float length) { return way < length ? way / length : 1; }

}  // namespace

void ParticleSystem::Play() {
  // A system that has neither a rate nor a loop has nothing left to do after its burst, so it does
  // not count as emitting.
  mEmitting = mRate > 0 || mLoop;
  mTime = mOwed = 0;
  Emit(mBurst);
}

void ParticleSystem::Read(ComponentFields& fields) {
  Graphic::Read(fields);
  mSprite = fields["sprite"].Follow(Sprite::Load);
  // The sprite's width is the default size, so this must come before "particleSize" is read.
  mSize = Vec2(mSprite->size.x);
  fields.Read("burst", mBurst);
  fields.Read("rate", mRate);
  fields.Read("duration", mDuration);
  fields.Read("loop", mLoop);
  fields.Read("autoPlay", mAutoPlay);
  fields.Read("space", space, {"local", "world"});
  fields.Read("area", mArea);
  fields.Read("drag", mDrag);
  fields.Read("fadeIn", mFadeIn);
  fields.Read("fadeOut", mFadeOut);
  fields.Read("endSize", mEndSize);
  fields.Read("lifetime", mLifetime);
  fields.Read("speed", mSpeed);
  fields.Read("direction", mDirection);
  fields.Read("particleSize", mSize);
  fields.Read("spin", mSpin);
  // Draw divides by a particle's starting lifetime, so neither end of the range may be 0.
  if (std::min(mLifetime.x, mLifetime.y) <= 0) fields["lifetime"].Fail("must be above 0");
  // So that no frame has to allocate.
  const float most = (mRate + (mLoop ? mBurst / std::max(mDuration, 0.01f) : 0)) * mLifetime.y + mBurst + 2;
  // With a loop, a rate of 10, a burst of 5, a duration of 1 and a lifetime of 2, this makes room
  // for (10 + 5) * 2 + 5 + 2 = 37.
  mParticles.reserve(static_cast<std::size_t>(std::clamp<float>(most, 0, kMostParticles)));
}

void ParticleSystem::OnStart() {
  if (mAutoPlay) Play();
}

void ParticleSystem::OnFrame() {
  const float seconds = Time::deltaTime();
  for (Particle& particle : mParticles) {
    particle.remainingLifetime -= seconds;
    // Dividing slows a particle without ever turning it back, however long the frame. With a drag
    // of 20 and 0.1 seconds the speed falls to a third, where a factor of 1 - 20 * 0.1 would
    // reverse it.
    particle.velocity /= 1 + std::max(mDrag, 0.0f) * seconds;
    particle.position += Vec3(particle.velocity * seconds, 0);
    particle.rotation += particle.spin * seconds;
  }
  // The dead go before anything is emitted, so that their places under the cap are free again.
  std::erase_if(mParticles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

  if (!mEmitting) return;
  // Fractions of a particle carry over between frames. At a rate of 25 and 0.1 seconds, 2.5 are
  // owed: two are emitted and 0.5 stays, so the next frame emits three.
  mOwed += std::max(mRate, 0.0f) * seconds;
  Emit(static_cast<int>(mOwed));
  mOwed -= std::floor(mOwed);
  mTime += seconds;
  if (mTime < mDuration) return;
  mTime = 0;
  mEmitting = mLoop;
  if (mLoop) Emit(mBurst);
}

void ParticleSystem::Draw(DrawList& list, const DrawState& state) {
  if (mParticles.empty()) return;
  const Affine toPixels =
      state.worldToPixels * Affine::Of(space == Space::Local ? state.localToWorld : SpaceToWorld());
  // The quad is 1 wide and keeps the sprite's proportions, so scaling it by a particle's size
  // makes that size its width. A sprite of 200 by 100 gives (0.5, 0.25).
  const Vec2 half = mSprite->size / mSprite->size.x * 0.5f;
  const Color tint = ColorIn(state);
  for (const Particle& particle : mParticles) {
    // Runs from 0 at birth to 1 at death. The fade-out is the same ramp seen from the end, and a
    // ramp of length 0 gives 1 without dividing.
    const float age = 1 - particle.remainingLifetime / particle.startLifetime;
    const Vec2 size(particle.size * glm::mix(1.0f, mEndSize, age));
    list.AddQuad({mSprite->texture.get(), state.clip},
                 toPixels * Affine::Placed(particle.position, particle.rotation, size),
                 mSprite->Kept({-half, half}), mSprite->uv,
                 ToPixel(tint.WithAlpha(tint.a * Ramp(age, mFadeIn) * Ramp(1 - age, mFadeOut))));
  }
}

Mat4 ParticleSystem::SpaceToWorld() const {
  // A custom space with no node behaves as the world does, here and in Emit.
  return space == Space::Custom && customSpace ? customSpace->transform.localToWorld() : Mat4(1);
}

void ParticleSystem::Emit(int count) {
  count = std::min(count, kMostParticles - static_cast<int>(mParticles.size()));
  if (count <= 0) return;
  // Leads from the node's space to the simulation space: nothing to do for Local, the node's
  // matrix for World, and for Custom a further step from the world into that node.
  Mat4 toSpace = space == Space::Local ? Mat4(1) : transform().localToWorld();
  if (space == Space::Custom && customSpace) toSpace = customSpace->transform.worldToLocal() * toSpace;
  for (int i = 0; i < count; ++i) {
    const Vec3 birthplace =
        emissionShape ? emissionShape() : Vec3(Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})} * mArea, 0);
    const Vec2 heading = Affine::Placed(Vec2(0), Within(mDirection), Vec2(1)).x;
    const float lifetime = Within(mLifetime);
    mParticles.push_back({.position = TransformPoint(toSpace, birthplace),
                          .velocity = toSpace * Vec4(heading * Within(mSpeed), 0, 0),
                          .startLifetime = lifetime,
                          .remainingLifetime = lifetime,
                          .size = Within(mSize) * glm::length(Vec3(toSpace[0])),
                          .spin = Within(mSpin)});
  }
}

}  // namespace jv
