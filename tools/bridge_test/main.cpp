#include "engine/host/Window.h"
#include "tools/bridge_test/GameScene.h"

int main() {
  // A purchase is stored under whatever identifier was typed, which in the game's folder could be "jade".
  return jv::RunInWindow("Jade Village bridge test", jv::GameScene::Open, /*dataSubfolder=*/"bridge-test");
}
