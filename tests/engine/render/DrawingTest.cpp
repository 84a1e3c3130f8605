#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/PackagedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/support/StageTest.h"

namespace jv {
namespace {

using DrawingTest = StageTest;

TEST_F(DrawingTest, SlicedKeepsItsBordersAndFilledShowsAPart) {
  auto& image = Put(R"({"size": [160, 80], "components": {"Image": {"sprite": "test/frame"}}})")
                    .RequireComponent<Image>();
  EXPECT_EQ(PixelAt(Shot(), 50, 0), kRedPixel);

  image.type = Image::Type::Sliced;
  Bitmap shot = Shot();
  EXPECT_EQ(PixelAt(shot, 50, 20), kGreenPixel);
  EXPECT_EQ(PixelAt(shot, 75, 0), kRedPixel);
  EXPECT_EQ(PixelAt(shot, 81, 0), kBlackPixel);

  image.type = Image::Type::Filled;
  image.SetFillAmount(0.25f);
  shot = Shot();
  EXPECT_EQ(PixelAt(shot, -41, 0), kGreenPixel);
  EXPECT_EQ(PixelAt(shot, -39, 0), kBlackPixel);
  image.fillOrigin = Image::FillOrigin::Right;
  shot = Shot();
  EXPECT_EQ(PixelAt(shot, 39, 0), kBlackPixel);
  EXPECT_EQ(PixelAt(shot, 41, 0), kGreenPixel);
  EXPECT_EQ(PixelAt(shot, 75, 0), kRedPixel);

  image.SetNativeSize();
  EXPECT_EQ(image.transform().rect().size(), Vec2(30));
}

TEST_F(DrawingTest, ATrimmedSpriteIsDrawnOnlyWhereItsPixelsAre) {
  // Of a sprite of 40 units square, the atlas keeps the upper right quarter: a green square.
  WriteAsset("textures/UI/trim-0.third.png", Bitmap(10, 10, kGreenPixel).EncodePng());
  WriteAsset("textures/UI/trim-0.json", R"({"size": [10, 10]})");
  WriteAsset(
      "textures/UI/trim.atlas.json",
      R"({"corner": {"page": 0, "uv": [0, 0, 1, 1], "kept": [0.5, 0, 1, 0.5], "size": [40, 40], "slice": [0, 0, 0, 0]}})");
  auto& image = Put(R"({"components": {"Image": {"sprite": "trim/corner"}}})").RequireComponent<Image>();
  const std::pair<Vec2, Pixel> simple[] = {
      {{10, 10}, kGreenPixel}, {{1, 19}, kGreenPixel}, {{-1, 10}, kBlackPixel}, {{10, -1}, kBlackPixel}};
  Bitmap shot = Shot();
  for (const auto& [point, pixel] : simple) EXPECT_EQ(PixelAt(shot, point.x, point.y), pixel) << point.x;

  // The fill still counts from the left of the whole sprite.
  image.type = Image::Type::Filled;
  image.SetFillAmount(0.75f);
  shot = Shot();
  EXPECT_EQ(PixelAt(shot, 9, 10), kGreenPixel);
  EXPECT_EQ(PixelAt(shot, 11, 10), kBlackPixel);
  EXPECT_EQ(PixelAt(shot, -5, 10), kBlackPixel);
}

TEST_F(DrawingTest, MasksClipGroupsFadeAndGridsArrange) {
  Put(R"({"size": [100, 100], "components": {"Mask": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
           {"components": {"CanvasGroup": {"alpha": 0.5}, "GridLayout": {"cell": [80, 20], "spacing": [10, 10], "columns": 2}},
            "children": [{"components": {"Image": {"color": "#ff0000"}}}, {"active": false},
                         {"components": {"Image": {"color": "#00ff00"}}}, {"components": {"Image": {"color": "#0000ff"}}}]}]})");
  const Bitmap shot = Shot();
  EXPECT_EQ(PixelAt(shot, -30, 15), (Pixel{64, 0, 0, 255}));
  EXPECT_EQ(PixelAt(shot, 49, 15), (Pixel{0, 64, 0, 255}));
  EXPECT_EQ(PixelAt(shot, -30, -15), (Pixel{0, 0, 64, 255}));
  EXPECT_EQ(PixelAt(shot, 50, 15), kBlackPixel);
  EXPECT_EQ(PixelAt(shot, 0, 15), kBlackPixel);
}

TEST_F(DrawingTest, SpritesOfOnePageAreOneDrawCallAndUnseenOnesAreLeftOut) {
  for (const char* x : {"0", "50", "-50", "500"}) {
    Put(std::string(R"({"components": {"Image": {"sprite": "test/frame"}}, "position": [)") + x + ", 0]}");
  }
  DrawList list;
  View(*Camera::Main(), Vec2(kSide)).Draw(list);
  EXPECT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.vertices().size(), 12u);
}

TEST_F(DrawingTest, NothingIsDrawnUnderAnOpaquePictureThatFillsTheScreen) {
  WriteAsset("textures/Wall.json", R"({"size": [200, 200], "opaque": true})");
  WriteAsset("textures/Wall.third.png", Bitmap(1, 1, kWhitePixel).EncodePng());
  WriteAsset("prefabs/Wall.json", R"({"components": {"RawImage": {"texture": "Wall"}}})");
  Put(R"({"components": {"Image": {"sprite": "test/frame"}}})");
  const std::pair<const char*, std::size_t> cases[] = {
      {R"({"include": "Wall"})", 1},
      {R"({"include": "Wall", "position": [0, 1]})", 2},
      // The GPU fills a pixel whose centre lies within.
      {R"({"include": "Wall", "position": [0.4, -0.4]})", 1},
      {R"({"include": "Wall", "position": [0, 0.5]})", 2},
      {R"({"include": "Wall", "rotation": 45})", 2},
      {R"({"include": "Wall", "components": {"CanvasGroup": {"alpha": 0.9}}})", 2},
      {R"({"size": [50, 50], "components": {"Mask": {}}, "children": [{"include": "Wall"}]})", 2},
      {R"({"size": [200, 200], "components": {"Image": {"color": "#336699"}}})", 1},
      {R"({"size": [200, 200], "components": {"Image": {"color": "#336699fe"}}})", 2},
      {R"({"size": [200, 200], "components": {"Image": {"color": "#336699", "type": "filled", "fillAmount": 0.9}}})",
       2}};
  for (const auto& [json, batches] : cases) {
    Put(json).Destroy();
    DrawList list;
    View(*Camera::Main(), Vec2(kSide)).Draw(list);
    EXPECT_EQ(list.batches().size(), batches) << json;
    EXPECT_EQ(list.background().empty(), batches == 1) << json;
    // With no background under it, the cover leaves no row or column unfilled.
    if (list.background().empty()) {
      const Bitmap shot = Shot();
      for (const auto& [x, y] : {std::pair(-100, 99), std::pair(99, -100)})
        EXPECT_EQ(PixelAt(shot, x, y), PixelAt(shot, 0, 0)) << json;
    }
    RunFrames();
  }

  // A created texture is opaque if all the pixels that it was made with are, until they are edited.
  auto& made = Put(R"({"size": [200, 200], "components": {"RawImage": {}}})").RequireComponent<RawImage>();
  Bitmap seeThrough(2, 2, kWhitePixel);
  seeThrough.At(1, 1)[3] = 254;
  const std::pair<std::shared_ptr<Texture>, bool> created[] = {
      {Texture::Create(Bitmap(2, 2, kWhitePixel)), true},
      {Texture::Create(seeThrough), false},
      {Texture::Create(Bitmap(2, 2, kWhitePixel)), false}};
  created[2].first->EditRows(0, 1);
  for (const auto& [texture, covered] : created) {
    made.texture = texture;
    DrawList list;
    View(*Camera::Main(), Vec2(kSide)).Draw(list);
    EXPECT_EQ(list.background().empty(), covered);
    EXPECT_EQ(list.batches().size(), covered ? 1u : 2u);
  }
}

// The pixels that the batch's triangles reach, within its clip.
Rect Reach(const DrawList& list, const DrawList::Batch& batch) {
  return list.Bounds(batch).Intersection(batch.paint.clip);
}

// Whether the plain colours reach under the pixels, but for their edges, which a cover over them may only
// graze.
bool PlainColoursReachUnder(const DrawList& list, const Rect& pixels) {
  const Rect within{pixels.min + 1.0f, pixels.max - 1.0f};
  return std::ranges::any_of(list.batches(), [&](const DrawList::Batch& batch) {
    return !batch.paint.texture && !Reach(list, batch).Intersection(within).empty();
  });
}

TEST_F(DrawingTest, AnOpaquePictureOverPartOfTheScreenCutsAwayWhatItHidesAndNoPixelChanges) {
  // The same pixels, known to be opaque or not.
  for (const char* name : {"Wall", "Glass"}) {
    WriteAsset(std::string("textures/") + name + ".third.png", Bitmap(1, 1, {90, 120, 150, 255}).EncodePng());
    WriteAsset(
        std::string("prefabs/") + name + ".json",
        std::string(R"({"size": [200, 200], "components": {"RawImage": {"texture": ")") + name + "\"}}}");
  }
  WriteAsset("textures/Wall.json", R"({"size": [200, 200], "opaque": true})");
  WriteAsset("textures/Glass.json", R"({"size": [200, 200]})");
  Put(R"({"size": [200, 200], "components": {"Image": {"color": "#ff000080"}}})");
  Put(R"({"components": {"Image": {"sprite": "test/frame"}}})");
  const Rect picture{Vec2(0), Vec2(kSide)};
  // Where the wall stands; whether it cuts away what it hides of the plain colour under it, which it does if
  // it hides a sixteenth of the screen; and whether what is left of the background is a rectangle.
  struct Case {
    const char* place;
    bool hides;
    bool cutsBackground;
  };
  const Case cases[] = {{R"("position": [0, -100.3])", true, true},
                        {R"("position": [0, 99.5])", true, true},
                        {R"("position": [100.5, 0])", true, true},
                        {R"("position": [-140.6, 0])", true, true},
                        {R"("position": [-150, 150])", true, false},
                        {R"("position": [0, 0], "scale": 0.5)", true, false},
                        {R"("position": [0, 20], "scale": [1, 0.5])", true, false},
                        {R"("position": [30, -20], "scale": 0.2)", false, false}};
  for (const auto& [place, hides, cutsBackground] : cases) {
    Bitmap shots[2];
    for (int opaque = 0; opaque < 2; ++opaque) {
      Node& wall = Put(std::string(R"({"include": ")") + (opaque ? "Wall" : "Glass") + "\", " + place + "}");
      DrawList list;
      View(*Camera::Main(), Vec2(kSide)).Draw(list);
      EXPECT_EQ(PlainColoursReachUnder(list, Reach(list, list.batches().back())), !(opaque && hides))
          << place;
      if (opaque) {
        EXPECT_EQ(list.background() != picture, cutsBackground) << place;
      }
      shots[opaque] = Shot();
      wall.Destroy();
      RunFrames();
    }
    EXPECT_EQ(shots[0].pixels, shots[1].pixels) << place;
  }
}

TEST_F(DrawingTest, ASlicedSpriteLeavesOutAClearMiddleAndLetsAnOpaqueOneHideWhatLiesUnder) {
  // A red frame round a middle that is clear, or green. The clear one reaches a pixel into the borders, as
  // far as the GPU's filter reads when it stretches the middle.
  Bitmap page(30, 30, kRedPixel);
  for (int i = 0; i < 144; ++i) page.At(9 + i % 12, 9 + i / 12) = {0, 0, 0, 0};
  WriteAsset("textures/UI/middles-0.third.png", page.EncodePng());
  WriteAsset("textures/UI/middles-0.json", R"({"size": [30, 30]})");
  const auto atlas = [this](const char* hollowCentre, const char* frameCentre) {
    const std::string entry =
        R"("page": 0, "uv": [0, 0, 1, 1], "kept": [0, 0, 1, 1], "size": [30, 30], "slice": [10, 10, 10, 10])";
    WriteAsset("textures/UI/middles.atlas.json",
               fmt::format(R"({{"hollow": {{{}{}}}}})", entry, hollowCentre));
    WriteAsset("textures/UI/test.atlas.json", fmt::format(R"({{"frame": {{{}{}}}}})", entry, frameCentre));
  };
  struct Drawn {
    Bitmap shot;
    std::size_t triangles = 0;
    bool plainUnder = false;
  };
  // The sprite's middle, on the screen.
  const Rect middle{At(-70, -50), At(70, 50)};
  const auto draw = [&](const char* sprite) {
    Node& under = Put(R"({"size": [200, 200], "components": {"Image": {"color": "#3366ff80"}}})");
    Node& sliced = Put(fmt::format(
        R"({{"size": [160, 120], "components": {{"Image": {{"sprite": "{}", "type": "sliced"}}}}}})",
        sprite));
    DrawList list;
    View(*Camera::Main(), Vec2(kSide)).Draw(list);
    Drawn drawn{Shot(), list.indices().size() / 3, PlainColoursReachUnder(list, middle)};
    under.Destroy();
    sliced.Destroy();
    RunFrames();
    Resources::UnloadUnused();
    return drawn;
  };

  atlas("", "");
  const Drawn hollowAsMixed = draw("middles/hollow");
  const Drawn frameAsMixed = draw("test/frame");
  atlas(R"(, "centre": "clear")", R"(, "centre": "opaque")");
  const Drawn hollow = draw("middles/hollow");
  const Drawn frame = draw("test/frame");

  EXPECT_EQ(hollow.shot.pixels, hollowAsMixed.shot.pixels);
  EXPECT_EQ(hollow.triangles, hollowAsMixed.triangles - 2);
  EXPECT_EQ(PixelAt(hollow.shot, 0, 0), PixelAt(hollow.shot, 99, 99));
  EXPECT_EQ(frame.shot.pixels, frameAsMixed.shot.pixels);
  EXPECT_EQ(PixelAt(frame.shot, 0, 0), kGreenPixel);
  EXPECT_TRUE(frameAsMixed.plainUnder);
  EXPECT_FALSE(frame.plainUnder);
}

TEST_F(DrawingTest, BlurSpreadsAnEdgeAsFarAsItsSizeAndFollowsChangedPixels) {
  auto& image =
      Put(R"({"size": [200, 200], "components": {"RawImage": {"blur": 0}}})").RequireComponent<RawImage>();
  image.texture = Texture::Create(Bitmap(kSide, kSide, kBlackPixel));
  Shot();
  std::fill_n(image.texture->EditRows(0, 100).pixels.begin(), kSide * 100, kWhitePixel);
  EXPECT_EQ(PixelAt(Shot(), 0, 1), kWhitePixel);

  // One deviation from a step, a Gaussian has covered 84 percent.
  for (const int size : {9, 30}) {
    image.material->SetFloat("_Size", static_cast<float>(size));
    const Bitmap shot = Shot();
    EXPECT_NEAR(PixelAt(shot, 0, size / 3)[0], 218, 12);
    EXPECT_NEAR(PixelAt(shot, 0, -1 - size / 3)[0], 37, 12);
    EXPECT_GE(PixelAt(shot, 99, 99)[0], 252);
  }
}

TEST_F(DrawingTest, AWhiteTextureOfOpacityAloneShowsEveryRowAndFollowsItsEdits) {
  auto& image = Put(R"({"size": [200, 200], "components": {"RawImage": {}}})").RequireComponent<RawImage>();
  // Tall enough to go to the GPU in several pieces; the lowest tenth opaque.
  AlphaBitmap alpha(300, 1000);
  std::fill(alpha.alpha.begin() + 300 * 900, alpha.alpha.end(), 255);
  image.texture = Texture::Create(alpha);
  Bitmap shot = Shot();
  EXPECT_EQ(PixelAt(shot, 0, 0), kBlackPixel);
  EXPECT_EQ(PixelAt(shot, 50, -95), kWhitePixel);

  std::fill_n(image.texture->EditAlphaRows(400, 200).alpha.begin() + 300 * 400, 300 * 200, 128);
  shot = Shot();
  EXPECT_NEAR(PixelAt(shot, 0, 0)[0], 128, 2);
  EXPECT_EQ(PixelAt(shot, 0, 30), kBlackPixel);
  EXPECT_EQ(PixelAt(shot, -50, -95), kWhitePixel);
  EXPECT_EQ(image.texture->ReadPixels().At(10, 500), (Pixel{255, 255, 255, 128}));

  // Twice as tall, it keeps its rows in its upper half, and shows a row added once it is edited.
  image.texture->GrowAlpha(2000);
  std::fill_n(image.texture->EditAlphaRows(1900, 100).alpha.begin() + 300 * 1900, 300 * 100, 255);
  shot = Shot();
  EXPECT_NEAR(PixelAt(shot, 0, 50)[0], 128, 2);
  EXPECT_EQ(PixelAt(shot, 50, 5), kWhitePixel);
  EXPECT_EQ(PixelAt(shot, 50, -97), kWhitePixel);
  EXPECT_EQ(image.texture->ReadPixels().At(10, 1500), (Pixel{255, 255, 255, 0}));
}

TEST_F(DrawingTest, EachScreenReadsTheSmallestLevelThatItMagnifiesByATenthAtMost) {
  // A picture of 60 canvas units across, of 30 texels at a third, 45 at half and 90 in full.
  WriteAsset("textures/Levels.json", R"({"size": [60, 60]})");
  for (const auto& [ending, width] : {std::pair{".third.png", 30}, {".half.png", 45}, {".png", 90}})
    WriteAsset(std::string("textures/Levels") + ending, Bitmap(width, 1).EncodePng());
  // A screen's size, and the texels across of the level that it reads: the canvas is at least 768 units
  // wide and 1280 high, so a wide screen has fewer pixels for each unit than its width alone says.
  const std::pair<Vec2, int> cases[] = {{{200, 200}, 30},  {{426, 758}, 30}, {{428, 761}, 45},
                                        {{639, 1136}, 45}, {{720, 960}, 45}, {{642, 1141}, 90},
                                        {{1080, 1920}, 90}};
  for (const auto& [screen, width] : cases) {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    EXPECT_EQ(Texture::LoadResource("Levels")->ReadPixels().width, width) << screen.x << "x" << screen.y;
  }
  Screen::SetSize(kSide, kSide);
}

TEST_F(DrawingTest, ASnapshotSurvivesPngAndABrokenPictureIsNamedOnce) {
  Put(R"({"position": [20, 30], "components": {"Image": {"sprite": "test/frame"}}})");
  const Bitmap shot = Shot();
  WriteAsset("shot.png", shot.EncodePng());
  EXPECT_EQ(Bitmap::Load(PackagedAssets::PathOf("shot.png")).pixels, shot.pixels);

  WriteAsset("textures/Torn.json", R"({"size": [200, 200]})");
  WriteAsset("textures/Torn.third.png", shot.EncodePng().substr(0, 60));
  Put(R"({"components": {"RawImage": {"texture": "Torn"}}})");
  Shot();
  EXPECT_EQ(Shot().pixels, shot.pixels);
  EXPECT_EQ(Logged("Torn.third.png: cannot be read as an image"), 1);
  expectedFaults = 1;
}

}  // namespace
}  // namespace jv
