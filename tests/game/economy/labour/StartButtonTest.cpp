#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/economy/labour/WorkPanelFixture.h"

namespace jv {
namespace {

using Rgb = Vec3;

float Luminance(Rgb colour) {
  const auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float Contrast(Rgb a, Rgb b) {
  const float first = Luminance(a);
  const float second = Luminance(b);
  return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

// The colours that cover at least a tenth of the node's rectangle on the screen, each the mean of the
// pixels that round to it.
std::vector<Rgb> MainColoursOf(const Node& node) {
  const Bitmap shot = Renderer::Snapshot(*Camera::Main(), Screen::width(), Screen::height());
  const Camera& camera = *Camera::Main();
  const auto corner = [&](Vec2 point) {
    return camera.WorldToScreen(TransformPoint(node.transform.localToWorld(), Vec3(point, 0)));
  };
  const Rect rect = node.transform.rect();
  const Vec2 low = glm::max(glm::min(corner(rect.min), corner(rect.max)), Vec2(0));
  const Vec2 high = glm::min(glm::max(corner(rect.min), corner(rect.max)), Screen::size());

  std::map<int, std::pair<Rgb, int>> buckets;
  int count = 0;
  for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
      const Pixel& pixel = shot.At(x, shot.height - 1 - y);
      auto& [sum, pixels] = buckets[(pixel[0] / 32 * 8 + pixel[1] / 32) * 8 + pixel[2] / 32];
      sum += Rgb(pixel[0], pixel[1], pixel[2]) / 255.0f;
      ++pixels;
      ++count;
    }
  }
  std::vector<Rgb> colours;
  for (const auto& [bucket, sum] : buckets) {
    if (sum.second * 10 >= count) colours.push_back(sum.first / static_cast<float>(sum.second));
  }
  return colours;
}

class StartButtonTest : public WorkPanelFixture {
 protected:
  // A text reads when it stands apart from its outline, and every colour around it stands apart from the
  // text or from the outline that rings it.
  static void ExpectReadable(const char* name) {
    const Text& text = Find(name).RequireComponent<Text>();
    const auto rgb = [](Color colour) { return Rgb(colour.r, colour.g, colour.b); };
    const Rgb glyph = rgb(text.color());
    const Rgb outline = rgb(text.outline().value_or(text.color()));
    EXPECT_GE(Contrast(glyph, outline), text.outline() ? 4.5f : 1) << name;
    for (const Rgb colour : MainColoursOf(text.node())) {
      EXPECT_GE(std::max(Contrast(colour, glyph), Contrast(colour, outline)), 4.5f)
          << name
          << fmt::format(" beside #{:02x}{:02x}{:02x}", std::lround(colour.r * 255),
                         std::lround(colour.g * 255), std::lround(colour.b * 255));
    }
  }
};

TEST_F(StartButtonTest, AHoldLightsTheButtonUpToAutoSpinAndItsLabelReadsAllAlong) {
  Open(R"("FoodCount": 20)");
  ExpectReadable("@10001");
  ExpectReadable("@10003");
  Down(Find("startBtn"));
  float lit = 0;
  for (int moment = 0; moment < 6; ++moment) {
    SCOPED_TRACE(moment);
    RunFor(0.3);
    ExpectReadable("@10001");
    ExpectReadable("@10003");
    // The dark face that is left is the rest of the hold.
    const float dark = Find("startBtnFull").RequireComponent<Image>().fillAmount();
    EXPECT_GT(1 - dark, lit);
    lit = 1 - dark;
  }
  EXPECT_EQ(lit, 1);
  Up();
  RunFor(0.3);
  ExpectReadable("@10001");
  ExpectReadable("@10003");
}

TEST_F(StartButtonTest, HoldingAgainDuringAutoSpinFillsItAgain) {
  Open(R"("FoodCount": 20)");
  StartAutoSpin();
  // The reels of the first spin still turn, so the press is heard.
  Down(Find("startBtn"));
  RunFor(0.85);
  const float dark = Find("startBtnFull").RequireComponent<Image>().fillAmount();
  EXPECT_GT(dark, 0.1f);
  EXPECT_LT(dark, 0.9f);
  ExpectReadable("@10001");
  ExpectReadable("@10003");
}

}  // namespace
}  // namespace jv
