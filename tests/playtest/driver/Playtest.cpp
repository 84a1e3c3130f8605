/*
 * Runs a script against the game, one line of standard input at a time. A line passes from
 * Perform, which records it and looks for faults, to Execute, which runs a command or prints the
 * answer to a query; failures travel as exceptions up to Run, which logs them with the line they
 * came from. The invariants stay off until something calls Watch, and from then on they check each
 * frame. The monkey feeds its lines through the same Perform, so they are recorded and checked
 * like those of the script.
 */
#include "tests/playtest/driver/Playtest.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/host/Engine.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/GameApplication.h"
#include "tests/playtest/driver/Looks.h"
#include "tests/playtest/driver/Options.h"
#include "tests/playtest/driver/Player.h"
#include "tests/playtest/driver/Sounds.h"
#include "tests/playtest/driver/Words.h"
#include "tests/playtest/driver/monkey/Tidy.h"

namespace jv {
namespace {

// The text on the node, or the first below it, with line breaks written as \n and backslashes as \\, so that
// a line break is told from the two characters that a table writes for one.
std::string TextOf(std::string_view path) {
  const Text* text = Player::Require(path).GetComponentInChildren<Text>(Search::All);
  if (!text) throw std::runtime_error(std::string(path) + " has no text");
  std::string line;
  for (const char character : text->text()) {
    if (character == '\n') {
      line += "\\n";
    } else if (character == '\\') {
      line += "\\\\";
    } else {
      line += character;
    }
  }
  return line;
}

// A missing node counts as not shown, unlike in the other queries on nodes, so a script can ask
// about something that has been destroyed or not yet made.
std::string Shown(std::string_view path) {
  const Node* node = Player::Find(path);
  return node && node->activeInHierarchy() ? "true" : "false";
}

// Right and down, in screen pixels.
Vec2 OffsetOf(std::string_view arguments) {
  const auto right = RequireNumber<float>(TakeUntil(arguments, " "));
  // The script counts downwards and the screen upwards: "30 20" becomes (30, -20).
  return {right, -RequireNumber<float>(arguments)};
}

void Drag(std::string_view arguments) {
  // Takes the place off the front, which leaves the offset: "workBtn 0 200" drags from the middle
  // of workBtn 200 pixels down.
  const Vec2 from = Player::Locate(TakeUntil(arguments, " "));
  Player::Drag(from, OffsetOf(arguments));
}

// The middle of the node in whole screen pixels from the upper left, as "x y".
std::string Where(std::string_view path) {
  const Vec2 middle = Player::Locate(path);
  return fmt::format("{} {}", std::lround(middle.x), std::lround(Screen::height() - middle.y));
}

void MoveClock(std::string_view seconds) {
  // The shift is relative to the present clock. RequireNumber's limit of 1e11 seconds makes 1e17
  // microseconds, which still fits in 64 bits.
  const std::chrono::duration<double> shift(RequireNumber<double>(seconds));
  WallClock::Set(WallClock::Now() + std::chrono::round<std::chrono::microseconds>(shift));
}

void Shoot(std::string_view file) {
  const Camera* camera = Camera::Main();
  if (!camera) throw std::runtime_error("the scene has no camera");
  std::ofstream out(std::string(file), std::ios::binary);
  out << Renderer::Snapshot(*camera, Screen::width(), Screen::height()).EncodePng();
  // A stream that failed to open or to write stays failed, so this one test after the flush covers
  // both.
  if (!out.flush()) throw std::runtime_error("cannot write " + std::string(file));
}

void StartJournal(std::string_view /*arguments*/) {
  DataFolder::onWrite.Add(Tracked::Process(), [](const std::filesystem::path& name, std::string_view bytes) {
    // Line breaks are dropped from the bytes so that a write takes up a single line of output.
    Playtest::Print(fmt::format("write {} {}", name.string(), ReplaceAll(std::string(bytes), "\n", "")));
  });
}

void CheckForFaults() {
  // The engine catches some exceptions itself, and those never reach Run. The count is how they
  // still fail the script.
  if (Faults::count() > 0) throw std::runtime_error("the engine caught an exception; see the log");
}

}  // namespace

Playtest::Playtest() {
  mQueries = {{"text", TextOf},
              {"shown", Shown},
              {"where", Where},
              {"pref", [](std::string_view key) { return Preferences::Describe(key).value_or("none"); }},
              {"colour", Looks::Colour},
              {"alpha", Looks::Alpha},
              {"size", Looks::Size},
              {"sprite", Looks::Sprite},
              {"fill", Looks::Fill},
              {"sounds", [](std::string_view) { return Sounds::Heard(); }},
              {"playing", Sounds::Playing}};
  // "wait 2" runs 120 frames of a sixtieth of a second, while "stall 2" runs one frame that lasts
  // two seconds. "crash" ends the process through _Exit, without destructors or exit handlers, as
  // if the game had been killed.
  mCommands = {{"wait", [](std::string_view seconds) { Player::Wait(RequireNumber<double>(seconds)); }},
               {"tap", [](std::string_view place) { Player::Tap(Player::Locate(place)); }},
               {"down", [](std::string_view place) { Player::Press(Player::Locate(place)); }},
               {"up", [](std::string_view) { Player::Release(); }},
               {"drag", Drag},
               {"move", [](std::string_view offset) { Player::Move(OffsetOf(offset)); }},
               {"jab", [](std::string_view place) { Player::Jab(Player::Locate(place)); }},
               {"stall", [](std::string_view seconds) { Player::Frame(RequireNumber<double>(seconds)); }},
               {"watch", [this](std::string_view) { Watch(); }},
               {"tidy", [this](std::string_view) { Tidy(); }},
               {"monkey", [this](std::string_view count) { PlayAtRandom(RequireNumber<int>(count)); }},
               {"journal", StartJournal},
               {"expect", [this](std::string_view claim) { Expect(claim); }},
               {"clock", MoveClock},
               {"focus", [this](std::string_view state) { SetFocus(state); }},
               {"shot", Shoot},
               {"crash", [](std::string_view) { std::_Exit(EXIT_SUCCESS); }}};
}

int Playtest::Run(int argc, char** argv) {
  // Names what was going on, for the log in the handler: the start, a script line or the quit.
  std::string place = "start";
  try {
    // The options come first, since the monkey needs the seed, and the engine should start with
    // the screen and clock already set.
    const std::uint32_t seed = ApplyOptions({argv + 1, argv + argc});
    mMonkey.emplace(seed, [this](const std::string& line) { Perform(line); });
    mReplay.emplace(std::span(argv, argc));
    Engine::Start(Engine::Clock::Virtual);
    World::LoadScene(GameApplication::kFirstScene);
    World::EndFrame();
    // Listen throws until the game has installed its sound hooks, so it has to follow the loading
    // of the first scene.
    Sounds::Listen();
    CheckForFaults();
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
      place = fmt::format("line {} ({})", number, Trim(line));
      Perform(Trim(line));
    }
    place = "quit";
    Engine::Shutdown();
    // Checked after the shutdown, so that whatever the game settles while quitting is counted.
    if (mInvariants) mInvariants->CheckOnLeaving();
    CheckForFaults();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", place, error.what());
    // Invariants are made only while a line is performed, and by then mReplay has been set, so it
    // needs no test of its own.
    if (mInvariants) mReplay->Leave();
    return EXIT_FAILURE;
  }
}

// endl flushes, so the lines printed before a "crash" are not lost.
void Playtest::Print(std::string_view line) { std::cout << line << std::endl; }

// The line is added to the replay before it runs, so a line that throws is in it too.
void Playtest::Perform(std::string_view line) {
  // The monkey's own lines take the place of this one.
  if (!line.starts_with("monkey")) mReplay->Add(line);
  Execute(line);
  CheckForFaults();
}

void Playtest::Execute(std::string_view line) {
  if (line.empty() || line.starts_with('#')) return;
  std::string_view arguments = line;
  // Commands are looked up first, so a command hides a query of the same name. Anything else goes
  // whole to Ask.
  const auto command = mCommands.find(TakeUntil(arguments, " "));
  if (command != mCommands.end()) return command->second(Trim(arguments));
  Print(Ask(line));
}

std::string Playtest::Ask(std::string_view query) const {
  const auto found = mQueries.find(TakeUntil(query, " "));
  if (found == mQueries.end()) throw std::runtime_error("there is no such command");
  return found->second(Trim(query));
}

void Playtest::Expect(std::string_view claim) const {
  // Looks for " =" without a space after it, because trimming the line removes that space when the
  // expected value is empty.
  if (claim.find(" =") == std::string_view::npos)
    throw std::runtime_error("write it as: expect QUERY = VALUE");
  // Splits at the first " =", so the value may hold another: "text title = a = b" asks "text
  // title" and expects "a = b".
  const std::string answer = Ask(TakeUntil(claim, " ="));
  if (answer != Trim(claim)) throw std::runtime_error("the answer is " + answer);
}

void Playtest::SetFocus(std::string_view state) {
  if (state != "on" && state != "off") throw std::runtime_error("focus is either on or off");
  Engine::SetFocus(state == "on");
  // Follows SetFocus, so that the game has had its chance to settle what is still owed.
  if (mInvariants && state == "off") mInvariants->CheckOnLeaving();
}

// Later calls return the same object. Making a new one would take fresh starting totals and forget
// what the play has earned so far.
Invariants& Playtest::Watch() { return mInvariants ? *mInvariants : mInvariants.emplace(); }

void Playtest::Tidy() {
  // Watching begins before the closing, so the frames spent on closing panels are checked as well.
  Invariants& invariants = Watch();
  CloseEverything();
  invariants.CheckAtRest();
}

void Playtest::PlayAtRandom(int actions) {
  // Goes through Perform to get into the replay, where it stands in for the "monkey" line that
  // Perform leaves out.
  Perform("watch");
  for (int action = 0; action < actions; ++action) {
    mMonkey->Act();
    Watch().Draw();
  }
  mMonkey->Tidy();
  Print("monkey " + Watch().Reach());
}

}  // namespace jv
