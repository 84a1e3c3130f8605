#include "engine/scene/World.h"
#include "game/core/GameManager.h"

namespace jv {

void GameManager::FlyJadeFrom(Node&, const std::function<void()>& callback) {
  if (callback) callback();
}

void GameManager::FlyHappinessFrom(Node&, std::function<void()> callback) {
  if (callback) callback();
}

Node& GameManager::PlayEffect(const std::string& name, Node& parent) {
  return World::Instantiate("Effect/" + name + "/" + name, &parent);
}

Node* GameManager::FindGameObjectByNameInAllParent(Node* node, std::string_view name) {
  Node* ancestor = node ? node->parent() : nullptr;
  while (ancestor && ancestor->name != name) ancestor = ancestor->parent();
  return ancestor;
}

}  // namespace jv
