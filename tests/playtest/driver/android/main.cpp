/*
 * Starts the driver over a Java virtual machine and adds the commands that only make sense there:
 * "answer" sends a message as the Java side would, and "throw" makes a Java method fail. The
 * implementation is chosen before Run, which starts the engine.
 */
#include "engine/core/Log.h"
#include "framework/app/android/KwApplicationImp.h"
#include "game/core/GameApplication.h"
#include "tests/java/JavaSide.h"
#include "tests/playtest/driver/Player.h"
#include "tests/playtest/driver/Playtest.h"
#include "tests/playtest/driver/Words.h"
#include "tests/playtest/driver/monkey/Till.h"

// The test driver over the Android implementation and a real Java virtual machine.
int main(int argc, char** argv) try {
  using namespace jv;
  // Declared before playtest, whose commands hold a reference to it, so it outlives them.
  const JavaSide java;
  java.PrintCalls();
  GameApplication::StandOn<Till::Before<KwApplicationImp, Till::Answers::Later>>();

  Playtest playtest;
  playtest.AddCommand("answer", [&](std::string_view arguments) {
    const std::string method(TakeUntil(arguments, " "));
    if (method.empty()) throw std::runtime_error("write it as: answer METHOD [TEXT]");
    // The till learns the outcome before the message goes out, and so before the game handles it
    // in the frame below.
    if (method == "callback_completeTransaction") Till::Answer(true);
    if (method == "callback_failedTransaction") Till::Answer(false);
    java.Send(KwApplication::kNodeName, method,
              arguments.empty() ? std::nullopt : std::optional<std::string>(arguments));
    // A message arrives with the next frame.
    Player::Frame();
  });
  playtest.AddCommand("throw", [&](std::string_view method) {
    if (method.empty()) throw std::runtime_error("write it as: throw CLASS.METHOD");
    java.SetThrowing(std::string(method));
  });
  return playtest.Run(argc, argv);
} catch (const std::exception& error) {
  // Run handles its own exceptions; this catches those from the setup above it.
  jv::Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
