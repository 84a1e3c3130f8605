#include "engine/host/Window.h"
#include "engine/scene/World.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/GameApplication.h"

int main() {
  // The splash's poster is decoded while the window opens.
  jv::VideoPlayer::DecodePosterAhead(jv::GameApplication::kSplashClip);
  return jv::RunInWindow("Jade Village", [] { jv::World::LoadScene(jv::GameApplication::kFirstScene); });
}
