#include "engine/host/Window.h"
#include "tools/bridge_test/GameScene.h"

int main() { return jv::RunInWindow("Jade Village bridge test", jv::GameScene::Open); }
