/*
 * Builds a labour panel with known outcomes and operates it for the tests. Open writes the tables
 * and the save, starts an application that records events and pulses, and enters the panel by its
 * button. The remaining methods hold the start button or run frames until input goes off or on
 * again, which marks the phases of a spin.
 */
#include "tests/game/economy/labour/WorkPanelFixture.h"

#include <fmt/core.h>

#include "engine/input/InputDispatcher.h"
#include "engine/ui/Text.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "game/core/GameApplication.h"

namespace jv {
namespace {

std::string DrawTable(const std::vector<std::string>& spins) {
  // A bonus of 2500 at happiness 0 applies from the start. It is the first row, so each later one
  // can bring its own separator.
  std::string table = "4001%^%2500%^%0";
  const auto add = [&](std::size_t key, const std::string& faces) {
    table += fmt::format("%-%\n{}%^%1%^%{}", key, faces);
  };
  for (std::size_t i = 0; i < spins.size(); ++i) add(1001 + i, spins[i]);
  for (std::size_t i = 0; i < 6; ++i) {
    add(2001 + i, "");
    // Three different faces without jade or jadeCong, so a guaranteed spin adds nothing to the
    // payouts under test.
    add(3001 + i, "4_5_6");
  }
  return table;
}

}  // namespace

void WorkPanelFixture::Open(const std::string& save, const std::vector<std::string>& spins) {
  // Being local to a member function, it may reach the fixture's protected sReports.
  class Recorder : public KwApplicationStandaloneImp {
   public:
    void AnalyticsCustom(const std::string& event,
                         const std::optional<AnalyticsParameters>& values) override {
      if (event != "UEvent_Labor") return;
      // The values are taken by position: the ID first, then the income.
      sReports.push_back(TextForm(values->at(0).second) + " " + TextForm(values->at(1).second));
    }
    void TapticImpact(TapticImpactType type) override {
      if (type == TapticImpactType::Heavy) sReports.emplace_back("pulse");
    }
  };

  // After the script every spin is a guaranteed one, which pays nothing.
  WriteAsset("tables/CommonConfigTemplate.txt",
             fmt::format("1001%^%0%^%50%^%0%^%{}%^%0%^%7%^%20%^%100%^%30%^%60%^%400%^%1%^%5%^%100%^%10",
                         spins.size()));
  WriteAsset("tables/LuckyDrawTemplate.txt", DrawTable(spins));
  // A comma precedes the given fields, so the save must hold at least one. Tables and save have to
  // be in place before the application starts.
  WriteSave(R"({"guideState": 9, "2026-03-05": 1, )" + save + "}");
  GameApplication::StandOn<Recorder>();
  GameApplication::Instance();
  World::LoadScene("MainScene");
  // This wait and the one after the tap are the two seconds of opening that the food tests reckon
  // with.
  RunFor(0.5);
  Tap(*World::Find("workBtn"));
  RunFor(1.5);
}

void WorkPanelFixture::StartAutoSpin() {
  Down(Find("startBtn"));
  // The button is fully lit after 1.8 seconds, so this hold just passes the mark.
  RunFor(1.9);
  Up();
}

double WorkPanelFixture::RunUntilInputOff() {
  int frames = 0;
  // The limit of 600 frames turns a spin that never gets there into a failure instead of an
  // endless loop.
  for (; InputIsOn() && frames < 600; ++frames) RunFrames();
  EXPECT_FALSE(InputIsOn());
  return frames * kFrame;
}

double WorkPanelFixture::RunUntilPaid() {
  // Input is still on just after the tap, so its going off has to be awaited first. The time
  // returned covers only the wait for its return.
  RunUntilInputOff();
  int frames = 0;
  for (; !InputIsOn() && frames < 600; ++frames) RunFrames();
  EXPECT_TRUE(InputIsOn());
  return frames * kFrame;
}

Node& WorkPanelFixture::Find(const std::string& name) {
  return *Ref<Node>(Ref<Node>(World::Find("WorkPanel"))->FindDescendant(name));
}

std::string WorkPanelFixture::TextOf(const std::string& name) {
  return Find(name).RequireComponent<Text>().text();
}

bool WorkPanelFixture::InputIsOn() {
  return World::Find("EventSystem")->RequireComponent<InputDispatcher>().enabled();
}

}  // namespace jv
