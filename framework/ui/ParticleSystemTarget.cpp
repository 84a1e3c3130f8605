/*
 * Blends every particle towards the target by a weight that grows with its age, then checks
 * whether the burst has run out.
 */
#include "framework/ui/ParticleSystemTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/ComponentType.h"

namespace jv {

const ComponentType<ParticleSystemTarget> kType("ParticleSystemTarget");

void ParticleSystemTarget::Read(ComponentFields& fields) {
  fields.Read("Speed", Speed);
  fields.Read("SpeedSmoothness", SpeedSmoothness);
  fields.Read("Target", Target);
}

void ParticleSystemTarget::OnCreate() { currentParticleSystem = node().RequireComponent<ParticleSystem>(); }

void ParticleSystemTarget::OnFrame() {
  if (!Target || !currentParticleSystem) return;
  Vec3 goal = Target->transform.position();
  // Particles in local space are stored relative to the system, so the goal must be too.
  if (currentParticleSystem->space == ParticleSystem::Space::Local)
    goal = TransformPoint(transform().worldToLocal(), goal);
  goal *= transform().worldScale();

  const std::span<Particle> particles = currentParticleSystem->particles();
  for (Particle& particle : particles) {
    const float age = particle.startLifetime - particle.remainingLifetime;
    // With Speed 0.5 and SpeedSmoothness 2, a particle of age 1 covers half of its remaining way
    // in this frame.
    particle.position =
        glm::mix(particle.position, goal, std::clamp(std::pow(age, SpeedSmoothness) * Speed, 0.0f, 1.0f));
  }

  // Keeps a system that has not emitted yet from counting as finished.
  mHadParticles |= !particles.empty();
  if (isCallback || !mHadParticles || particles.size() > 1) return;
  isCallback = true;
  callBack();
}

}  // namespace jv
