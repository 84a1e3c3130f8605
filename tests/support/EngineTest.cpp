/*
 * Starts the engine in the constructor with its date, language and random seed fixed, steps it by
 * hand in frames of a sixtieth of a second, and shuts it down in the destructor. Assets and saves
 * are written to folders that belong to the test, and the log is kept in memory for Logged to
 * search.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/PackagedAssets.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/host/Engine.h"
#include "engine/host/SystemLanguage.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace jv {

EngineTest::EngineTest() {
  using namespace std::chrono;
  // Listens first, so the lines of the engine's start are kept too.
  Log::onLine.Add(this, [this](Log::Level, const std::string& line) { mLog.push_back(line); });
  PackagedAssets::AddFolder(TEST_ASSETS);
  PackagedAssets::AddFolder(mAssets.path());
  DataFolder::Open(mData.path());
  Preferences::Reload();
  WallClock::Set(local_days(2026y / March / 5) + 10h);
  SystemLanguage::Set("English");
  Random::Seed(1);
  Engine::Start(Engine::Clock::Virtual);
}

EngineTest::~EngineTest() {
  // Shuts down before counting, so that faults caught on the way out count as well.
  Engine::Shutdown();
  EXPECT_EQ(Faults::count(), expectedFaults) << "exceptions caught by the engine; see the log";
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::Frame(kFrame);
}

// Rounds, since a quotient just under 6 for 0.1 seconds would otherwise be cut to 5 frames.
void EngineTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::WriteAsset(const std::string& name, const std::string& bytes) const {
  mAssets.Write(name, bytes);
}

Node& EngineTest::Make(const std::string& json, Node* parent) {
  const std::string path = fmt::format("Test{}", ++mTemplates);
  WriteAsset("prefabs/" + path + ".json", json);
  return World::Instantiate(path, parent);
}

void EngineTest::WriteSave(const std::string& json) const {
  mData.Write("prefs.json", json);
  Preferences::Reload();
}

std::string EngineTest::Saved(const std::string& key) const {
  // Text that can't be parsed gives a discarded value, which contains no key, so the answer is
  // "none" rather than an exception.
  const auto save = nlohmann::json::parse(mData.Read("prefs.json"), nullptr, /*allow_exceptions=*/false);
  if (!save.contains(key)) return "none";
  return save[key].is_string() ? save[key].get<std::string>() : save[key].dump();
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(std::count_if(mLog.begin(), mLog.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

}  // namespace jv
