/*
 * Plays the beginner's guide through the taps a player makes: from a first launch, from saves
 * placed at a given step, and across crashes. One table holds the steps, and Steps turns a range
 * of it into script lines that check the stored state, tap, and check the state again, so the
 * tests that play steps share the same expectations. Since each piece begins by expecting a
 * certain guideState, pieces must be joined in the order of their numbers.
 */
#include <fmt/core.h>

#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

struct Step {
  int number;
  // The finger that leads back to the step after a new start, if it takes place in a panel.
  const char* wayBack;
  // The taps land on the fingertips, so a finger that points astray fails the run.
  const char* script;
  // The stored flags that it sets, and only it.
  std::vector<const char*> flags;
};

// Step 6 is completed together with step 5.
const Step kSteps[] = {
    {1, nullptr, "tap fingerBuild\nwait 1.5\nexpect shown fingerBuild = false", {"isMainSceneBuildBtnClick"}},
    {2, "fingerBuild", "tap fingerUpgrade\nwait 6\nexpect pref Build01 = 2", {"isBuildUpgrageClick"}},
    {3, "fingerBuild", "tap fingerClose\nwait 2", {"isBuildCloseClick"}},
    {4,
     nullptr,
     "expect shown GuidePromptPanel/arrow = true\ntap GuidePromptPanel/ok\nwait 1.5",
     {"isBuildPromptShow"}},
    {5,
     nullptr,
     "expect shown GuidePromptPanel/ok = false\ntap fingerSpine\nwait 3",
     {"isClickWorkPromptShow", "isClickMainSceneWorkBtn"}},
    {7, "GameUI/fingerWork", "tap GuidePromptPanel/ok\nwait 1", {"isWorkPromptShow"}},
    {8,
     "GameUI/fingerWork",
     "tap WorkPanel/fingerWork\nwait 9\nexpect pref luckyDrawCount = 1",
     {"isClickWorkBtnShow"}}};

// Plays the steps from `first` up to but not including `end`.
std::string Steps(int first, int end) {
  std::string script;
  for (const Step& step : kSteps) {
    // The bounds are step numbers, not places in the table: Steps(5, 9) gives 5, 7 and 8, and
    // Steps(6, 7) gives nothing.
    if (step.number < first || step.number >= end) continue;
    script += fmt::format("expect pref guideState = {}\nexpect shown SignPanel = false\n",
                          step.number == 1 ? "none" : std::to_string(step.number));
    // Absent before and 1 after: a flag that another step had already stored fails the run.
    for (const char* flag : step.flags) script += fmt::format("expect pref {} = none\n", flag);
    script += std::string(step.script) + "\n";
    for (const char* flag : step.flags) script += fmt::format("expect pref {} = 1\n", flag);
  }
  return script;
}

// Carries on from the end of step 8, with the labour panel still open, and needs a save on which
// today's gift is still to be taken.
const std::string kFirstSignIn = R"(
  expect pref guideState = 9
  tap WorkPanel/closeBtn
  wait 2
  expect shown GuidePromptPanel = false
  tap SignPanel/get
  wait 1
  expect pref __signin__times__ = 1)";

class GuideTest : public GameTest {
 protected:
  // The save holds none of the flags, so Steps can follow from this step; the doubled braces are
  // literal ones to fmt.
  void GiveStep(int step) const { GiveSave(fmt::format(R"({{"FirstScene": 1, "guideState": {}}})", step)); }
};

class FirstLaunchTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(FirstLaunchTest, APatientPlayerReachesTheFirstSignIn) {
  Play("wait 34\n" + Steps(1, 9) + kFirstSignIn, GetParam());
}

TEST_P(FirstLaunchTest, AHastyPlayerReachesTheFirstSignIn) {
  std::string taps;
  // The taps follow one another without a wait, and none of them may start the guide, as step 1
  // still expects guideState to be absent.
  for (int i = 0; i < 420; ++i) taps += "tap 0.5,0.2\n";
  Play(taps + Steps(1, 9) + kFirstSignIn, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, FirstLaunchTest,
                         testing::Values("--lang English --size 1080x1920",
                                         "--lang ChineseSimplified --size 1536x2048",
                                         "--lang ChineseTraditional --size 1080x2520"),
                         [](const auto& run) { return "Phone" + std::to_string(run.index + 1); });

TEST_F(GuideTest, ItGoesOnAfterACrashAtEveryStep) {
  GiveSave(R"({"FirstScene": 1})");
  PlayInVillage("crash");
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.number);
    const std::string wayBack = step.wayBack ? fmt::format("tap {}\nwait 2.5\n", step.wayBack) : "";
    // The crash skips the save at the end of a script, so what the next round expects must have
    // been stored while the step was played. After step 5 the next round is 7, which finds step 6
    // already completed.
    PlayInVillage(wayBack + Steps(step.number, step.number + 1) + "crash");
  }
  PlayInVillage("expect shown SignPanel = true");
}

TEST_F(GuideTest, ANewStartAtAnyStepShowsTheWayAtOnce) {
  // The fingers on the menu's build and work buttons, and the prompt.
  struct Way {
    int step;
    bool build, work, prompt;
  };
  constexpr Way kWays[] = {{1, true, false, false}, {2, true, false, false}, {3, true, false, false},
                           {4, false, false, true}, {5, false, false, true}, {6, false, true, false},
                           {7, false, true, false}, {8, false, true, false}, {9, false, false, false}};
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.step);
    // Step 9 needs the day's key as well, or SignPanel would open over the village.
    if (way.step == 9) {
      GiveVeteranSave();
    } else {
      GiveStep(way.step);
    }
    PlayInVillage(
        fmt::format("expect shown fingerBuild = {}\n"
                    "expect shown GameUI/fingerWork = {}\n"
                    "expect shown GuidePromptPanel = {}",
                    way.build, way.work, way.prompt));
  }
}

TEST_F(GuideTest, EachPromptSaysItsStepInLinesWithItsArrowOrButton) {
  struct Prompt {
    int step;
    const char* open;
    const char* key;
    bool arrow, ok;
  };
  constexpr Prompt kPrompts[] = {{4, "", "@9001", true, true},
                                 {5, "", "@9002", false, false},
                                 {7, "tap workBtn\nwait 2.5", "@9003", false, true}};
  // Step 7 shows its prompt once the labour panel is open, hence the taps before it. The button's
  // text is expected even at step 5, where the button is hidden.
  for (const Prompt& prompt : kPrompts) {
    SCOPED_TRACE(prompt.key);
    GiveStep(prompt.step);
    PlayInVillage(fmt::format(R"({}
                                 wait 1
                                 expect text GuidePromptPanel/content = {}
                                 expect size GuidePromptPanel/content = 23
                                 expect text GuidePromptPanel/@1001 = OK
                                 expect shown GuidePromptPanel/arrow = {}
                                 expect shown GuidePromptPanel/ok = {})",
                              prompt.open, TextOf(prompt.key), prompt.arrow, prompt.ok));
  }
}

TEST_F(GuideTest, ASaveAtStepSixLeadsOnByTheMenusFinger) {
  GiveStep(6);
  PlayInVillage("tap GameUI/fingerWork\nwait 2.5\nexpect shown GameUI/fingerWork = false\n" + Steps(7, 9) +
                kFirstSignIn);
}

TEST_F(GuideTest, OnlyOkClosesAPromptAndADoubleTapOnTheFingerOpensOnePanel) {
  GiveStep(4);
  // Had the taps on workBtn opened two panels, the one closeBtn tap in kFirstSignIn would leave
  // the other, which the last line would find.
  PlayInVillage(R"(
    tap 0.5,0.3
    tap buildBtn
    wait 1
    expect shown BuildPanel = false
    expect pref guideState = 4
    tap GuidePromptPanel/ok
    tap GuidePromptPanel/ok
    wait 1.5
    tap workBtn
    tap workBtn
    wait 0.25
    tap workBtn
    wait 3
  )" + Steps(7, 9) +
                kFirstSignIn + "\nexpect shown WorkPanel = false");
}

TEST_F(GuideTest, TheFingerPromptComesBackAfterADetour) {
  GiveStep(5);
  // Two detours, through the home menu to the settings and through the build panel, must leave
  // step 5 as it was, with its stored state untouched.
  PlayInVillage(R"(
    tap homeSet
    wait 1.5
    expect shown GuidePromptPanel = false
    tap HomePanel/settingBtn
    wait 2
    expect shown GuidePromptPanel = false
    tap SettingPanel/close
    wait 1.5
    tap buildBtn
    wait 1.5
    tap BuildPanel/close
    wait 2
  )" + Steps(5, 9) +
                kFirstSignIn);
}

}  // namespace
}  // namespace jv
