/*
 * Creates effects from templates and places them: rewards that fly to a counter, a flash over a
 * node, effects under a parent. A flight may carry a callback, and where no flight can start the
 * callback runs at once instead.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "framework/ui/ParticleSystemTarget.h"
#include "game/core/GameManager.h"
#include "game/core/RewardInFlight.h"
#include "game/core/TokenBox.h"

namespace jv {
namespace {

constexpr float kFlyEffectSeconds = 2;

}  // namespace

void GameManager::PlayFlyEffect(const std::string& path, Node& start, Node& target,
                                std::function<void()> callback) {
  Node* effect = nullptr;
  // Effects fly in the middle of payments, which a template that cannot be read must not cut short; nor may
  // it cost the player what it was to carry.
  Faults::Guard(&start, [&] { effect = &World::Instantiate(path); });
  if (!effect) {
    if (callback) callback();
    return;
  }
  const auto arrive = RewardInFlight::Carry(*effect, std::move(callback));
  effect->Destroy(kFlyEffectSeconds);
  effect->transform.SetPosition(start.transform.position());
  for (ParticleSystemTarget* pull : effect->GetComponentsInChildren<ParticleSystemTarget>()) {
    pull->Target = target;
    pull->callBack.Add(effect, arrive);
  }
}

void GameManager::FlyJadeFrom(Node& start, const std::function<void()>& callback) {
  // Jade does not wait for its flight: the callback runs first and the effect carries none.
  // Happiness hands its callback to the effect.
  if (callback) callback();
  if (TokenBox::instance) PlayFlyEffect("Effect/Fly/jade", start, *TokenBox::instance->ccjadeBg, nullptr);
}

void GameManager::FlyHappinessFrom(Node& start, std::function<void()> callback) {
  // Without a token box there is nothing to fly to.
  if (TokenBox::instance) {
    PlayFlyEffect("Effect/Fly/happiness", start, *TokenBox::instance->cchappinessBg, std::move(callback));
  } else if (callback) {
    callback();
  }
}

void GameManager::PlayFlash(Node& parent) {
  Node& flash = PlayEffect("flash", parent);
  flash.transform.SetLocalPosition(Vec3(0));
  const MeshFilter* filter = parent.GetComponent<MeshFilter>();
  // The emission shape below keeps a share in the mesh and a copy of the rectangle, so it needs
  // neither the parent nor its filter later on. A parent resized afterwards does not change the
  // flash.
  const std::shared_ptr<const Mesh> mesh = filter ? filter->mesh : nullptr;
  flash.RequireComponent<ParticleSystem>().emissionShape = [mesh, rect = parent.transform.rect()] {
    if (mesh) return mesh->RandomPoint();
    // An image or a text has no mesh but the quad over its rectangle.
    return Vec3(rect.At({Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)}), 0);
  };
}

Node& GameManager::PlayEffect(const std::string& name, Node& parent) {
  // The folder and the template share the name: "flash" loads "Effect/flash/flash".
  return World::Instantiate("Effect/" + name + "/" + name, &parent);
}

void GameManager::TranslateEffectSimulationWorldToCustom(Node& node, Node& space) {
  for (ParticleSystem* system : node.GetComponentsInChildren<ParticleSystem>(Search::All)) {
    // Particles simulated in the world stay behind when `space` moves; tied to it, they move
    // along. Systems with another setting keep it.
    if (system->space != ParticleSystem::Space::World) continue;
    system->space = ParticleSystem::Space::Custom;
    system->customSpace = space;
  }
}

}  // namespace jv
