/*
 * Drives node timers and timed actions step by step and checks on which step each callback runs
 * and with what argument. The fixture makes the fixed delta equal to the frame length it hands to
 * the engine, so that frames and fixed steps keep pace. Recorded callbacks append to one shared
 * list, which is compared as a whole, so a missing, surplus or misplaced call shows up.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/host/Engine.h"
#include "framework/timing/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

using testing::ElementsAre;
using testing::Pair;

// With a step of 1/16 s every sum is exact.
constexpr float kStep = 0.0625f;

class ScheduleTest : public EngineTest {
 protected:
  ScheduleTest() { Time::fixedDeltaTime = kStep; }

  void RunSteps(int count) {
    // The counter rises after the frame, so a callback inside the first frame records step 0.
    for (int i = 0; i < count; ++i, ++step) Engine::Frame(kStep);
  }
  ED_Void_F Record() {
    return [this](float time) { calls.emplace_back(step, time); };
  }

  Node& node = World::CreateNode("node");
  // The fixed step that is running, counted from 0, and the step and argument of every call.
  int step = 0;
  std::vector<std::pair<int, float>> calls;
};

// The second round runs on the schedules that the first has left, which are gone from sight meanwhile.
TEST_F(ScheduleTest, AOneShotFiresOneStepAfterItsDelayIsCounted) {
  std::vector<const Schedule*> schedules;
  for (int round = 0; round < 2; ++round) {
    schedules.clear();
    for (const float delay : {0.0f, 0.25f, 0.26f})
      schedules.push_back(&Schedule::ScheduleOnce(node, Record(), delay));
    RunSteps(10);
  }
  // A delay of 0.25 is exactly four steps and fires on step 5, while 0.26 needs a fifth step and
  // fires on step 6. The second round starts at step 10, so its calls come at 11, 15 and 16.
  EXPECT_THAT(calls, ElementsAre(Pair(1, kStep), Pair(5, 5 * kStep), Pair(6, 6 * kStep), Pair(11, kStep),
                                 Pair(15, 5 * kStep), Pair(16, 6 * kStep)));
  // Six one-shots have needed only three components, because the second round took over those of
  // the first.
  EXPECT_EQ(node.components().size(), 3u);
  for (const Schedule* schedule : schedules) EXPECT_FALSE(Schedule::IsHaveSchedule(node, schedule));
}

// Reserving counts the ended ones already there, so a node that has waited is not given more.
TEST_F(ScheduleTest, OneShotsTakeUpTheReservedSchedulesWhichWaitOutOfSight) {
  Schedule::Reserve(node, 2);
  RunSteps(3);
  ASSERT_EQ(node.components().size(), 2u);
  for (const auto& component : node.components())
    EXPECT_FALSE(Schedule::IsHaveSchedule(node, dynamic_cast<const Schedule*>(component.get())));
  for (const float delay : {0.0f, kStep}) Schedule::ScheduleOnce(node, Record(), delay);
  // Both reserved schedules are busy here, so this call adds a third. The later call for two finds
  // enough of them waiting and adds none.
  Schedule::Reserve(node);
  RunSteps(3);
  Schedule::Reserve(node, 2);
  EXPECT_THAT(calls, ElementsAre(Pair(4, kStep), Pair(5, 2 * kStep)));
  EXPECT_EQ(node.components().size(), 3u);
}

TEST_F(ScheduleTest, ARepeatingScheduleFiresOnEveryStepThatCounts) {
  Schedule::Schedule_(node, Record(), kStep);
  RunSteps(4);
  Schedule::PauseAllSchedule(node);
  RunSteps(2);
  Schedule::ResumeAllAction(node);
  node.SetActive(false);
  RunSteps(2);
  node.SetActive(true);
  // A name other than the node's stops nothing, so the call on step 8 still comes.
  Schedule::StopScheduleByName(node, "another");
  RunSteps(1);
  Schedule::StopScheduleByName(node, "node");
  RunSteps(2);
  // Time stands still while paused or inactive: step 8 passes four steps of time, not eight.
  EXPECT_THAT(calls, ElementsAre(Pair(2, 2 * kStep), Pair(3, 3 * kStep), Pair(8, 4 * kStep)));
}

TEST_F(ScheduleTest, ACallbackMayStopItsNeighboursAndStartANewOne) {
  Schedule::ScheduleOnce(
      node,
      [this](float) {
        // The stop has to come before the new one-shot, or it would end that one too. The
        // neighbour is due on this same step and must stay silent.
        Schedule::StopAllSchedule(node);
        Schedule::ScheduleOnce(node, Record(), 0);
      },
      0);
  const Schedule* neighbour = &Schedule::ScheduleOnce(node, Record(), 0);
  EXPECT_TRUE(Schedule::IsHaveSchedule(node, neighbour));
  EXPECT_FALSE(Schedule::IsHaveSchedule(World::CreateNode("other"), neighbour));
  RunSteps(6);
  EXPECT_THAT(calls, ElementsAre(Pair(3, kStep)));
}

TEST_F(ScheduleTest, ACallbackThatThrowsDoesNotKeepItsTimerAlive) {
  const auto fail = [](float) { throw std::runtime_error("broken"); };
  const Schedule& schedule = Schedule::ScheduleOnce(node, fail, 0);
  PFAction::RunAction(node, fail, 0);
  RunSteps(5);
  // One fault each for the schedule and the action: a second call of either in the five steps
  // would raise the count.
  expectedFaults = 2;
  EXPECT_FALSE(Schedule::IsHaveSchedule(node, &schedule));
  EXPECT_EQ(node.GetComponent<PFAction>(), nullptr);
}

TEST_F(ScheduleTest, AnEndedScheduleLetsGoOfWhatItsCallbackHolds) {
  const auto held = std::make_shared<int>();
  for (const float delay : {0.0f, 9.0f})
    Schedule::ScheduleOnce(
        node, [held](float) {}, delay);
  RunSteps(2);
  // The test's own pointer and the capture of the 9 s schedule are left.
  EXPECT_EQ(held.use_count(), 2);
  Schedule::StopAllSchedule(node);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ScheduleTest, AnActionStepsFromZeroAndEndsOneStepAfterItsLastCall) {
  // The end callback can be set on the returned action because no step runs before the next line.
  // The last argument delays the first call by one step, and -1 marks the end in the list.
  PFAction::RunAction(node, Record(), 2 * kStep, kStep).overCall = [this] { calls.emplace_back(step, -1); };
  RunSteps(6);
  PFAction::RunAction(node, Record(), 0).overCall = [this] { calls.emplace_back(step, -1); };
  RunSteps(4);
  // A length of two steps gives 0, 0.5 and 1, and a length of zero gives a single call with 0.
  EXPECT_THAT(calls, ElementsAre(Pair(1, 0), Pair(2, 0.5), Pair(3, 1), Pair(4, -1), Pair(6, 0), Pair(7, -1)));
}

TEST_F(ScheduleTest, AnActionPausesAndIsStoppedWithoutItsEndCallback) {
  PFAction::RunAction(node, Record(), 2 * kStep).overCall = [] { ADD_FAILURE(); };
  RunSteps(1);
  PFAction::PauseAllAction(node);
  RunSteps(2);
  PFAction::ResumeAllAction(node);
  RunSteps(1);
  PFAction::StopActionByName(node, "node");
  RunSteps(4);
  EXPECT_THAT(calls, ElementsAre(Pair(0, 0), Pair(3, 0.5)));
}

TEST_F(ScheduleTest, TheSchedulerListsOnlyWhatStillRuns) {
  Node& doomed = World::CreateNode("doomed");
  for (Node* target : {&node, &doomed}) {
    Schedule::ScheduleOnce(*target, nullptr, 9);
    PFAction::RunAction(*target, nullptr, 2);
  }
  RunSteps(2);
  const Scheduler& scheduler = *Scheduler::Instance();
  ASSERT_EQ(scheduler.scheduleList.size(), 2u);
  EXPECT_EQ(scheduler.scheduleList[1].targetName, "doomed");
  // After the same two steps the schedule has counted both, but the action only one, since its
  // first step counts as zero.
  EXPECT_EQ(scheduler.scheduleList[1].time, 2 * kStep);
  EXPECT_EQ(scheduler.actionList.at(1).time, kStep);

  Schedule::StopAllSchedule(node);
  PFAction::StopAllAction(node);
  // Stopped entries leave the lists at once, without another step.
  EXPECT_EQ(scheduler.scheduleList.size() + scheduler.actionList.size(), 2u);
  doomed.Destroy();
  RunSteps(2);
  EXPECT_EQ(scheduler.scheduleList.size() + scheduler.actionList.size(), 0u);
}

}  // namespace
}  // namespace jv
