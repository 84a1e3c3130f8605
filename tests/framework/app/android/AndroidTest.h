#pragma once

#include <fmt/format.h>

#include "framework/app/android/KwApplicationImp.h"
#include "tests/java/JavaSide.h"
#include "tests/support/EngineTest.h"

namespace jv {

// The Android implementation over a real Java virtual machine.
class AndroidTest : public EngineTest {
 protected:
  // Creates the facade, and forgets the calls of its start-up.
  KwApplication& Start() {
    KwApplication& app = World::CreateNode("").AddComponent<KwApplicationImp>();
    java.TakeCalls();
    return app;
  }

  // What Java has received since the last time, joined by "; ".
  std::string Calls() const { return fmt::to_string(fmt::join(java.TakeCalls(), "; ")); }

  void Answer(const std::string& method, const std::optional<std::string>& text = {}) const {
    java.Send("__kwapplication__", method, text);
    RunFrames();
  }

  // A completion or handler that notes its name and arguments for `Heard`.
  auto Note(const std::string& name) {
    return [this, name](const auto&... arguments) {
      mHeard.push_back((name + ... + fmt::format(" [{}]", arguments)));
    };
  }
  std::string Heard() { return fmt::to_string(fmt::join(std::exchange(mHeard, {}), "; ")); }

  JavaSide java;

 private:
  std::vector<std::string> mHeard;
};

}  // namespace jv
