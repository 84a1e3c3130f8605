/*
 * Feeds the village's rule functions with made-up rows, levels and sizes, without a scene.
 * SampleRows builds rows for either table type, and a Case pairs the levels of A and B with an
 * amount of jade and the expected count.
 */
#include "game/core/village/VillageRules.h"

#include <gtest/gtest.h>

#include <deque>

#include "game/core/config/Tables.h"

namespace jv {
namespace {

// Two buildings or branches, "A" and "B", of three steps each. A's last step is its cheapest.
template <class Row>
std::vector<const Row*> SampleRows(std::deque<Row>& storage) {
  std::vector<const Row*> rows;
  for (const auto& [key, price] :
       {std::pair{"1001", 100}, {"1002", 200}, {"1003", 50}, {"2001", 150}, {"2002", 300}, {"2003", 400}}) {
    // A deque leaves its elements in place when it grows at the end, so the pointers gathered here
    // stay valid.
    Row& row = storage.emplace_back();
    row.key = key;
    row.Type = key[0] == '1' ? "A" : "B";
    row.jadeCount = price;
    rows.push_back(&row);
  }
  return rows;
}

struct Case {
  int levelA;
  int levelB;
  int jade;
  int count;

  // The function refers to this Case, which must outlive it.
  LevelOf levels() const {
    return [this](const std::string& type) { return type == "A" ? levelA : levelB; };
  }
};

TEST(VillageRulesTest, ABuildingCountsOnceIfAnyStepAheadIsAffordable) {
  std::deque<BuildTemplate> storage;
  const auto rows = SampleRows(storage);
  // At level 1 all steps are ahead, so 50 jade counts A through its third step. At level 2, B has
  // 300 and 400 ahead, so 299 counts A alone.
  for (const Case& c :
       {Case{1, 1, 49, 0}, {1, 1, 50, 1}, {1, 1, 150, 2}, {1, 2, 299, 1}, {3, 3, 400, 2}, {4, 4, 9999, 0}}) {
    EXPECT_EQ(CountAffordableBuildings(rows, c.levels(), c.jade), c.count) << c.jade << " jade";
  }
}

TEST(VillageRulesTest, OnlyTheNextTechnologyOfABranchCounts) {
  std::deque<TechnologyTemplate> storage;
  const auto rows = SampleRows(storage);
  // With nothing learnt, 99 jade buys no next step, although A's third costs just 50. Once A is at
  // level 2, that step is next and 50 is enough.
  for (const Case& c :
       {Case{0, 0, 99, 0}, {0, 0, 100, 1}, {0, 0, 5000, 2}, {1, 1, 199, 0}, {2, 1, 50, 1}, {3, 3, 9999, 0}}) {
    EXPECT_EQ(CountAffordableTechnologies(rows, c.levels(), c.jade), c.count) << c.jade << " jade";
  }
}

TEST(VillageRulesTest, TallerScreensPanFurther) {
  EXPECT_EQ(PanRangeFor(1920, 1080), 0);
  EXPECT_EQ(PanRangeFor(1536, 2048), 0);
  EXPECT_NEAR(PanRangeFor(1080, 1920), 80.1, 0.05);
  // Both of these narrow screens get the same 150, though the second is narrower.
  EXPECT_EQ(PanRangeFor(1125, 2436), 150);
  EXPECT_EQ(PanRangeFor(1080, 2520), 150);
}

TEST(VillageRulesTest, TheDateKeyChangesAtMidnight) {
  using namespace std::chrono;
  const LocalTime midnight = local_days(2024y / March / 6);
  EXPECT_EQ(SignPopupDateKey(midnight - 1us), "2024-03-05");
  EXPECT_EQ(SignPopupDateKey(midnight), "2024-03-06");
}

}  // namespace
}  // namespace jv
