/*
 * Shows promotions on a canvas and checks what the player sees, what is reported to the server and
 * when a site may be shown again. The tests start the manager, let it fetch, show and hide views,
 * and sample the rendered picture to follow the video. Ending a view makes its site fetch anew,
 * which the request counts and times reveal.
 */
#include "framework/net/promotion/MoreGameView.h"

#include <gmock/gmock.h>

#include "engine/assets/PackagedAssets.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "tests/framework/net/MoreGameTest.h"

namespace jv {
namespace {

using testing::ElementsAre;

class MoreGameViewTest : public MoreGameTest {
 protected:
  // Replaces the fixture's placeholder text with a real clip that can be decoded and drawn.
  MoreGameViewTest() { server.On("/video", {.body = PackagedAssets::Read("video/red_then_blue.mp4")}); }

  // What the screen shows in the middle of the video.
  std::string VideoColor() const {
    const Vec2 middle = Pointer::PositionOf(*canvas.FindDescendant("VideoPlayer"));
    // Pointer positions count y from the bottom and picture rows from the top, so y is turned
    // over: 1000 becomes row 280.
    const Pixel pixel = Renderer::Snapshot(*Camera::Main(), 768, 1280)
                            .At(static_cast<int>(middle.x), 1280 - static_cast<int>(middle.y));
    if (pixel[1] > 50) return "neither";
    return pixel[0] > 200 ? "red" : pixel[2] > 200 ? "blue" : "neither";
  }

  std::string TextOf(const char* name) const {
    return canvas.FindDescendant(name)->RequireComponent<Text>().text();
  }
};

TEST_F(MoreGameViewTest, TheShippedViewLoopsTheDownloadedVideoAndReportsItsDisplayAndItsTap) {
  MoreGameManager& manager = Start();
  EXPECT_FALSE(manager.Show(canvas));
  RunOnline(0.2);
  const MoreGameView* view = manager.Show(canvas);
  ASSERT_TRUE(view);
  EXPECT_EQ(TextOf("Title"), "River Race");
  EXPECT_EQ(TextOf("Description"), "Paddle home.");
  RunOnline(0.25);
  // The samples fall at about 0.25, 0.75 and 1.25 seconds. The second red shows that the clip has
  // started over.
  for (const char* color : {"red", "blue", "red"}) {
    EXPECT_EQ(VideoColor(), color);
    RunOnline(0.5);
  }

  Tap(view->node());
  EXPECT_EQ(Logged("Not opening \"shop://river\""), 1)
      << "the link went to the device, which starts no browser for it";
  // The server has no answer set for display or click, so both reports fail, and ten seconds leave
  // time for a repeat to show itself.
  RunOnline(10);
  const Json report = {
      {"siteId", 5000000000}, {"adId", 6000000000}, {"info", LastSent("appLaunch").at("info")}};
  for (const char* api : {"display", "click"}) {
    EXPECT_EQ(server.Count(api), 1) << "a report that fails is not repeated";
    EXPECT_EQ(LastSent(api), report);
  }
}

TEST_F(MoreGameViewTest, OneViewLivesAtATimeAndItsEndSendsItsSiteFetching) {
  Serve("appLaunch", {.body = R"({"code": 0, "data": ["home", "shop"]})"});
  // A limit of 9 keeps the frequency cap out of the way of the repeated displays.
  Serve("adList", {.body = Promotion(R"({"frequencyLimit": 9})")});
  MoreGameManager& manager = StartAndSettle();
  const Ref<MoreGameView> first = manager.ShowWithSite("shop", canvas);
  ASSERT_TRUE(first);
  EXPECT_FALSE(manager.IsReady("shop"));
  EXPECT_FALSE(manager.Show(canvas));
  EXPECT_EQ(canvas.children().size(), 1u);

  manager.Hide();
  // A bare node without a Description, to show that a view can also run on a layout with fewer
  // parts.
  Node& bare = Make(R"({"components": {"CustomButton": {}}, "children": [{"name": "Title"},
      {"name": "VideoPlayer", "size": [50, 30], "components": {"RawImage": {}, "VideoPlayer": {}}}]})",
                    &canvas);
  ASSERT_TRUE(manager.ShowInNode(bare)) << "Hide makes way at once";
  RunOnline(0.2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(manager.IsReady("shop"));
  EXPECT_FALSE(manager.Show(canvas));

  bare.Destroy();
  RunOnline(0.2);
  // Two fetches at launch, one for each site, and one more after each of the two views ended,
  // whether by Hide or by destroying its node.
  EXPECT_EQ(server.Count("adList"), 4);
  EXPECT_TRUE(manager.ShowWithSite("home", canvas));
}

TEST_F(MoreGameViewTest, ACappedSiteAsksAgainWithGrowingDelaysUntilANewWindowBegins) {
  Serve("adList", {.status = 500});
  MoreGameManager& manager = StartAndSettle();
  Serve("adList", {.body = Promotion()});
  // Two displays use up the frequencyLimit of 2. The first pause also covers the retry at 2
  // seconds that follows the error.
  for (int display = 0; display < 2; ++display) {
    RunOnline(2.5);
    ASSERT_TRUE(manager.Show(canvas));
    manager.Hide();
  }
  // The key holds the adsetId and the number of the 60-second window: 63908301600 / 60 =
  // 1065138360.
  EXPECT_EQ(Saved("mg_77_1065138360"), "2");
  EXPECT_THAT(SecondsOfRequests("adList", 60), ElementsAre(0, 2, 6, 14, 30));
  EXPECT_FALSE(manager.IsReady());
  // The new window has begun, but the site notices only when it asks again, 62 seconds after the
  // second view ended. These 3 seconds reach that attempt.
  RunOnline(3);
  EXPECT_TRUE(manager.Show(canvas));
  EXPECT_EQ(Saved("mg_77_1065138361"), "1");
}

}  // namespace
}  // namespace jv
