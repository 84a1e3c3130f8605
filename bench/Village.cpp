/*
 * Brings the real game into a repeatable state for the benchmarks and steps it frame by frame.
 * EnterCompleteVillage must run first; the other functions then drive the scene that it loaded.
 */
#include "bench/Village.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/host/Engine.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameApplication.h"
#include "tests/playtest/driver/Player.h"

namespace jv {
namespace {

std::size_t sWrites = 0;

}  // namespace

void EnterCompleteVillage() {
  if (World::Find("MainScene")) return;
  // Static, so that the captureless exit handler can reach it; it is built before the handler is
  // registered, and so outlives it. The process id keeps simultaneous runs apart.
  static const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("jade-village-bench-{}", getpid());
  std::atexit([] { std::filesystem::remove_all(folder); });
  DataFolder::Open(folder);
  DataFolder::onWrite.Add(Tracked::Process(),
                          [](const std::filesystem::path&, std::string_view) { ++sWrites; });
  // The day must match the dated keys set below.
  WallClock::Set(std::chrono::local_days(std::chrono::year(2026) / 3 / 5));
  Random::Seed(1);
  for (int building = 1; building <= 6; ++building)
    Preferences::SetInt(fmt::format("Build{:02}", building), 6);
  Preferences::SetInt("FirstScene", 1);
  Preferences::SetInt("guideState", 9);
  // The daily gift must not open by itself, today or after a simulated day.
  Preferences::SetInt("2026-03-05", 1);
  Preferences::SetInt("2026-03-06", 1);
  Preferences::SetInt("FoodCount", 1'000'000);

  Engine::Start(Engine::Clock::Virtual);
  World::LoadScene(GameApplication::kFirstScene);
  Player::Wait(10);
  FrameAndDrawList();
}

std::size_t WritesSoFar() { return sWrites; }

void TapAndSettle(std::string_view place) {
  Player::Tap(Player::Locate(place));
  Player::Wait(2);
}

// Every call redraws the same static list, so read the result before calling again, also through
// TapAndSettle's callers that keep the reference.
const DrawList& FrameAndDrawList() {
  static DrawList list;
  Player::Frame();
  View(*Camera::Main(), Screen::size()).Draw(list);
  return list;
}

}  // namespace jv
