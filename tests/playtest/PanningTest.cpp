#include <fmt/core.h>

#include <string>
#include <vector>

#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

struct Pan {
  // Screen pixels to the right, and pointer reports a second.
  int pixels;
  int reports;
};

// Each drag starts where the one before has left the village.
constexpr Pan kPans[] = {{100, 60}, {-200, 10}, {100, 3}, {300, 60}, {-30, 60}};

struct Shape {
  const char* size;
  // How far the village has moved, in screen pixels, when each drag has ended; the range on each side of
  // its rest is 80 canvas units at 9:16, 150 on a tall phone, and none at 3:4.
  int moved[std::size(kPans)];
};

constexpr Shape kShapes[] = {
    {"1080x1920", {100, -100, 0, 113, 83}},
    {"1080x2340", {100, -100, 0, 211, 181}},
    {"1200x1600", {0, 0, 0, 0, 0}},
};

// Ten even steps from a point over the village, paced by the reports; the finger rests a moment before it
// lifts.
std::string Drag(const Pan& pan) {
  // The move that begins a drag only marks where it starts.
  std::string script = "down 0.5,0.3\nmove 0 30\n";
  for (int step = 0; step < 10; ++step) {
    script += fmt::format("wait {}\nmove {} 0\n", 1.0 / pan.reports, pan.pixels / 10.0);
  }
  return script + "wait 0.4\nwhere Map\nup\nwait 0.5\nwhere Map\n";
}

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.size; }

class PanningTest : public GameTest, public testing::WithParamInterface<Shape> {};

TEST_P(PanningTest, TheVillageKeepsUnderTheFingerAtEveryPaceUpToTheEndOfItsRange) {
  GiveVeteranSave();
  std::string script = "where Map\n";
  for (const Pan& pan : kPans) script += Drag(pan);
  const Run run = PlayInVillage(script, fmt::format("--size {}", GetParam().size));

  std::vector<int> xs;
  for (const std::string& answer : run.answers) xs.push_back(std::stoi(answer));
  ASSERT_EQ(xs.size(), 1 + 2 * std::size(kPans));
  for (std::size_t pan = 0; pan < std::size(kPans); ++pan) {
    SCOPED_TRACE(fmt::format("drag {} of {} px", pan + 1, kPans[pan].pixels));
    EXPECT_EQ(xs[1 + 2 * pan] - xs[0], GetParam().moved[pan]) << "with the finger down";
    EXPECT_EQ(xs[2 + 2 * pan] - xs[0], GetParam().moved[pan]) << "once it has lifted";
  }
}

INSTANTIATE_TEST_SUITE_P(, PanningTest, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return "Screen" + std::to_string(shape.index + 1); });

}  // namespace
}  // namespace jv
