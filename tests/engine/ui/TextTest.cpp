#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/FrameStep.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "tests/support/StageTest.h"

namespace jv {
namespace {

class TextTest : public StageTest {
 protected:
  // Round the bright pixels, in canvas units.
  static Rect Ink() {
    const Bitmap shot = Shot();
    Rect ink{Vec2(kSide), Vec2(-kSide)};
    for (int i = 0; i < kSide * kSide; ++i) {
      const glm::ivec2 point(i % kSide - kSide / 2, i / kSide - kSide / 2);
      if (PixelAt(shot, point.x, point.y)[0] > 128)
        ink = {glm::min(ink.min, Vec2(point)), glm::max(ink.max, Vec2(point + 1))};
    }
    return ink;
  }
};

TEST_F(TextTest, BreaksLinesByLatinAndChineseRules) {
  const std::pair<const char*, std::vector<std::u32string>> cases[] = {
      {"rice and jade", {U"rice and", U"jade"}},
      {"一二三四五六七", {U"一二三四", U"五六七"}},
      {"一二三四，五", {U"一二三", U"四，五"}},
      {"一二三（四）", {U"一二三", U"（四）"}},
      {"a\n\nb\n", {U"a", U"", U"b", U""}},
      {"00000000000", {U"0000000", U"0000"}},
      {"a\xE4\xB8", {U"a\uFFFD"}},
  };
  // One breaker for all, as the texts share one: what it broke before must not show in what follows.
  LineBreaker breaker;
  for (const auto& [text, expected] : cases) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : breaker.Break(text, Font::Get(false), 4.5f))
      lines.emplace_back(line.characters);
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST_F(TextTest, IsAlignedWrappedAndShrunkInItsRectangle) {
  const auto ink = [this](const std::string& fields) {
    Put(R"({"size": [100, 100], "components": {"Text": {"size": 20, )" + fields + "}}}").Destroy();
    const Rect drawn = Ink();
    RunFrames();
    return drawn;
  };
  EXPECT_LT(glm::length(ink(R"("text": "田")").center()), 3);
  EXPECT_LT(glm::distance(ink(R"("text": "田", "align": "left", "valign": "top")").center(), Vec2(-40, 38)),
            3);
  EXPECT_LT(
      glm::distance(ink(R"("text": "田", "align": "right", "valign": "bottom")").center(), Vec2(40, -38)), 3);
  EXPECT_NEAR(ink(R"("text": "田田田田田田田田")").size().x, 155, 5);
  EXPECT_NEAR(ink(R"("text": "田田田田田田田田", "wrap": true)").size().y, 40, 5);
  EXPECT_NEAR(ink(R"("text": "田田田田田田田田", "shrink": true)").size().x, 95, 5);

  const Node& log = Put(
      R"({"size": [100, 0], "components": {"Text": {"size": 20, "wrap": true, "text": "田田田田田田\n田"}}})");
  EXPECT_EQ(log.RequireComponent<Text>().preferredHeight(), 75);
}

TEST_F(TextTest, SetsQuotationMarksInChineseTextsInTheBoxOfAChineseCharacter) {
  constexpr float kSize = 40;
  const auto ink = [this](const std::string& text, const char* align) {
    Put(R"({"size": [300, 100], "components": {"Text": {"size": 40, "align": ")" + std::string(align) +
        R"(", "text": ")" + text + R"("}}})")
        .Destroy();
    const Rect drawn = Ink();
    RunFrames();
    return drawn;
  };
  // Where the ink ends, in font sizes from the start of the line.
  const auto end = [&](const std::string& text) { return (ink(text, "left").max.x + 150) / kSize; };
  // An opening mark at the right of its box, a closing one at its left.
  EXPECT_NEAR(end("田“"), 2, 0.1);
  EXPECT_NEAR(end("田‘"), 2, 0.15);
  EXPECT_NEAR(end("”田"), end("田田"), 0.03);
  EXPECT_NEAR(end("’田"), end("田田"), 0.03);
  // The line is measured as it is drawn, so that it is centred.
  EXPECT_NEAR(ink("“田”", "center").center().x / kSize, 0, 0.05);
  // A Latin text keeps the narrow marks, also with an ideographic space in it.
  Font& font = Font::Get(false);
  EXPECT_LT(end("\u3000a“"), font.Advance(U'\u3000') + font.Advance(U'a') + font.Advance(U'“') + 0.02f);
}

TEST_F(TextTest, ItsOutlineCanBeHiddenRecolouredOrGiven) {
  Node& label = Put(R"({"components": {"Text": {"size": 40, "text": "田", "outline": "#ffffff"}}})");
  Text& text = label.RequireComponent<Text>();
  const float outlined = Ink().size().x;
  text.SetOutlineShown(false);
  EXPECT_LT(Ink().size().x, outlined - 4);
  text.SetOutlineShown(true);
  text.SetOutlineColor(Color::FromBytes(0, 0, 0));
  EXPECT_LT(Ink().size().x, outlined - 4);

  Text& plain = Put(R"({"components": {"Text": {"size": 40, "text": "田"}}})").RequireComponent<Text>();
  label.Destroy();
  RunFrames();
  EXPECT_LT(Ink().size().x, outlined - 4);
  plain.SetOutlineColor(Color::FromBytes(255, 255, 255));
  EXPECT_EQ(Ink().size().x, outlined);
}

TEST_F(TextTest, IsRasterisedForTheScreenWhateverTheCanvasUnit) {
  Put(R"({"components": {"Text": {"size": 40, "text": "Jade 玉"}}})").Destroy();
  const Bitmap native = Shot();
  RunFrames();
  Put(R"({"scale": 4, "components": {"Canvas": {}, "Text": {"size": 10, "text": "Jade 玉"}}})");
  EXPECT_EQ(Shot().pixels, native.pixels);
}

TEST_F(TextTest, IsRasterisedAFewGlyphsAFrameAheadOfComingIntoView) {
  // Far more glyphs, with their outlines, than a frame rasterises ahead of need.
  Node& below = Put(
      R"({"position": [0, -400], "components": {"Text": {"size": 37, "text": "Rice paddies 稻田", "outline": "#ffffff"}}})");
  const auto atlas = [] { return GlyphAtlas::texture().ReadPixels().pixels; };
  std::vector<std::vector<Pixel>> frames{atlas()};
  // Not in a frame that has taken its costly step already.
  FrameStep::Take();
  Shot();
  EXPECT_EQ(atlas(), frames.back());
  RunFrames();
  Bitmap empty;
  for (;;) {
    empty = Shot();
    const std::vector<Pixel> drawn = atlas();
    // Drawing it again in the same frame rasterises no more.
    Shot();
    ASSERT_EQ(atlas(), drawn);
    if (drawn == frames.back()) break;
    frames.push_back(drawn);
    RunFrames();
  }
  EXPECT_GE(frames.size(), 4);

  // Slid into view, as a panel's are, it rasterises nothing then, and shows as one that was there all along.
  below.transform.anchoredPosition.y = 0;
  const Bitmap slid = Shot();
  EXPECT_EQ(atlas(), frames.back());
  EXPECT_NE(slid.pixels, empty.pixels);
  below.Destroy();
  RunFrames();
  Put(R"({"components": {"Text": {"size": 37, "text": "Rice paddies 稻田", "outline": "#ffffff"}}})")
      .Destroy();
  EXPECT_EQ(Shot().pixels, slid.pixels);
  RunFrames();

  // Its rectangle lies beyond the right edge, but a line that overflows it reaches the screen.
  Put(R"({"position": [180, 0], "size": [100, 100], "components": {"Text": {"size": 20, "text": "田田田田田田田田田田田田"}}})");
  EXPECT_NEAR(Ink().min.x, 64, 4);
}

TEST_F(TextTest, ASizeBeyondTheGlyphAtlasIsNotRasterised) {
  // A full stop would fit at both sizes.
  EXPECT_FALSE(GlyphAtlas::Get({.character = U'.', .pixelSize = 1000}).box.empty());
  EXPECT_TRUE(GlyphAtlas::Get({.character = U'.', .pixelSize = 3000}).box.empty());
}

TEST_F(TextTest, StaysRightAsTheGlyphAtlasGrowsAndRunsFull) {
  const auto rows = [] { return static_cast<int>(GlyphAtlas::texture().size().y); };
  Put(R"({"components": {"Text": {"size": 40, "text": "Jade 玉"}}})");
  const Bitmap before = Shot();
  // Just beyond the top of the screen, and close enough to it to be laid out, glyphs ever larger make the
  // atlas grow, in the middle of a frame that has drawn the first text, until it is square and begins anew.
  auto& offScreen =
      Put(R"({"position": [0, 300], "components": {"Text": {"text": "稻米"}}})").RequireComponent<Text>();
  std::vector<int> heights{rows()};
  for (int size = 100;; size += 5) {
    const int generation = GlyphAtlas::generation();
    offScreen.SetFontSize(size);
    ASSERT_EQ(Shot().pixels, before.pixels) << size;
    if (rows() != heights.back()) {
      heights.push_back(rows());
    } else if (GlyphAtlas::generation() != generation) {
      break;
    }
  }
  EXPECT_GE(heights.size(), 3);
  EXPECT_TRUE(std::ranges::is_sorted(heights)) << heights.front();
  EXPECT_EQ(heights.back(), GlyphAtlas::texture().size().x);
}

}  // namespace
}  // namespace jv
