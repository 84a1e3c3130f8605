/*
 * Follows the online time of an application through gaining and losing focus, one huge frame and
 * shutdown. The time goes two ways: into a saved total, and into analytics events that each carry
 * one slice.
 */
#include <gmock/gmock.h>

#include "engine/host/Engine.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class SliceRecorder : public KwApplicationStandaloneImp {
 public:
  // Static, so the slices can still be read after Engine::Shutdown has ended the component.
  static inline std::vector<float> slices;

  void AnalyticsCustom(const std::string& name,
                       const std::optional<AnalyticsParameters>& parameters) override {
    EXPECT_EQ(name + " " + parameters->at(0).first, "Event_GameRunTime time");
    slices.push_back(std::get<float>(parameters->at(0).second));
  }
};

using OnlineTimeTest = EngineTest;

TEST_F(OnlineTimeTest, CountsOnlyTimeWithFocus) {
  WriteSave(R"({"_kw_total_online_time_": 100.0})");
  KwApplication& app = World::CreateNode("").AddComponent<SliceRecorder>();
  RunFor(40);
  EXPECT_NEAR(app.TotalOnlineTime(), 140, 0.05);

  // On a desktop the frames go on without focus; on a phone they stop, and the next one is very long.
  Engine::SetFocus(false);
  RunFor(55);
  EXPECT_NEAR(app.TotalOnlineTime(), 140, 0.05);
  Engine::SetFocus(true);
  Engine::Frame(3600);
  RunFor(5);
  Engine::SetFocus(false);
  RunFor(5);
  Engine::Shutdown();

  // The first 40 seconds give a full slice of 30 and, when focus goes, the remaining 10. The
  // 3600-second frame counts for nothing, the next 5 seconds are reported at the second loss of
  // focus, and shutdown reports an empty slice. The total is 100 + 40 + 5 = 145.
  EXPECT_THAT(SliceRecorder::slices,
              testing::Pointwise(testing::FloatNear(0.05f), {30.0f, 10.0f, 5.0f, 0.0f}));
  EXPECT_NEAR(std::stof(Saved("_kw_total_online_time_")), 145, 0.05);
}

}  // namespace
}  // namespace jv
