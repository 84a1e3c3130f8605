#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace jv {

struct Particle {
  // In the system's simulation space.
  Vec3 position{0};
  Vec2 velocity{0};
  float startLifetime = 0;
  float remainingLifetime = 0;
  // Its width.
  float size = 0;
  float rotation = 0;
  float spin = 0;
};

// Emits sprites that fly, turn and fade. It moves them in OnFrame; one that plays by itself begins at its
// start.
class ParticleSystem : public Graphic {
 public:
  // What the particles' positions are relative to: the node, the world, or `customSpace`.
  enum class Space { Local, World, Custom };

  Space space = Space::Local;
  Ref<Node> customSpace;
  // Where a particle is born, in the node's space. Unless set: anywhere in the template's "area".
  std::function<Vec3()> emissionShape;

  // Emits the burst, and begins the steady emission.
  void Play();
  bool isEmitting() const { return mEmitting; }
  const SpritePtr& sprite() const { return mSprite; }
  // The live particles, to read and to change.
  std::span<Particle> particles() { return mParticles; }

  void Read(ComponentFields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void Draw(DrawList& list, const DrawState& state) override;

 private:
  Mat4 SpaceToWorld() const;
  void Emit(int count);

  SpritePtr mSprite;
  int mBurst = 0;
  float mRate = 0;
  float mDuration = 1;
  bool mLoop = false;
  bool mAutoPlay = false;
  Vec2 mArea{0};
  float mDrag = 0;
  float mFadeIn = 0;
  float mFadeOut = 0;
  float mEndSize = 1;
  // Ranges that each particle draws from.
  Vec2 mLifetime{1};
  Vec2 mSpeed{0};
  Vec2 mDirection{0, 360};
  Vec2 mSize{0};
  Vec2 mSpin{0};

  std::vector<Particle> mParticles;
  bool mEmitting = false;
  float mTime = 0;
  float mOwed = 0;
};

}  // namespace jv
