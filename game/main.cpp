#include "engine/host/Window.h"
#include "engine/scene/World.h"
#include "game/core/GameApplication.h"

int main() {
  return jv::RunInWindow("Jade Village", [] { jv::World::LoadScene(jv::GameApplication::kFirstScene); });
}
