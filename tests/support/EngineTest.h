#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"

namespace jv {

// The real engine on a virtual clock: 60 frames a second from 2026-03-05 10:00:00, in English, with a fixed
// seed. CTest gives every test a process of its own. A test fails if the engine caught an exception that it
// did not expect.
class EngineTest : public testing::Test, public Tracked {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  static void RunFrames(int count = 1);
  static void RunFor(double seconds);

  // Adds a packaged asset, or stands in for a shipped one: WriteAsset("prefabs/Box.json", ...).
  void WriteAsset(const std::string& name, const std::string& bytes) const;
  // Instantiates a template written in the test.
  Node& Make(const std::string& json, Node* parent = nullptr);

  // How many lines of the log hold this text.
  int Logged(std::string_view text) const;

  // Replaces "prefs.json" in the test's own data folder, as an earlier run would have left it.
  void WriteSave(const std::string& json) const;
  // What a crash at this moment would leave under the key, as text; "none" for nothing.
  std::string Saved(const std::string& key) const;

  int expectedFaults = 0;

 private:
  TempFolder mAssets;
  TempFolder mData;
  std::vector<std::string> mLog;
  int mTemplates = 0;
};

}  // namespace jv
