#include <fmt/core.h>

#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

class StandaloneTest : public EngineTest {
 protected:
  KwApplication& app = World::CreateNode("").AddComponent<KwApplicationStandaloneImp>();
};

TEST_F(StandaloneTest, APurchaseIsSavedAndThenCompletesAtOnceWhateverTheRemoteSwitch) {
  // The switch is off on purpose: this implementation sells all the same.
  app.CanIapByRemote = false;
  // A null completion is accepted, but such a purchase is not recorded, as the last check shows.
  app.IapBuy("unheard", nullptr);
  std::string result;
  // The completion asks for the purchase itself, which proves that it was recorded before the
  // call. The receipt is empty.
  app.IapBuy("pack", [&](bool success, const std::string& id, const std::string& receipt) {
    result = fmt::format("{} {} [{}] {}", success, id, receipt, app.IapHasPurchased("pack"));
  });
  EXPECT_EQ(result, "true pack [] true");
  EXPECT_EQ(Saved("pack"), "1");
  EXPECT_TRUE(app.IapHasPurchased("pack"));
  EXPECT_FALSE(app.IapHasPurchased("unheard"));
}

TEST_F(StandaloneTest, HalfOfTheAdvertsShowUntilDisabledAndRewardsAlwaysPay) {
  const auto show = [this] {
    for (int i = 0; i < 200; ++i) app.ShowInterstitialAd();
    // The log count is cumulative, so an equal result after DisableAds means that no further
    // advert was shown.
    return Logged("ShowInterstitialAd");
  };
  const int shown = show();
  // At even odds 200 tries have a standard deviation of about 7, so a margin of 30 almost never
  // fails by chance.
  EXPECT_NEAR(shown, 100, 30);
  app.DisableAds();
  EXPECT_EQ(show(), shown);

  bool rewarded = false;
  app.ShowIncentivizedAd([&](bool earned) { rewarded = earned; });
  EXPECT_TRUE(rewarded);
}

TEST_F(StandaloneTest, ASharedImageReplacesTheFileOfTheLast) {
  const std::string file = DataFolder::Path() / "temp_share_image.png";
  const Pixel green = {0, 200, 0, 255};
  // The first image is larger than the second. Exactly six green pixels in the file afterwards
  // show that nothing of it remains.
  app.Share(*Texture::Create(8, 8));
  app.Share("look", *Texture::Create(Bitmap(3, 2, green)));
  EXPECT_EQ(Logged("look -  " + file), 1);
  EXPECT_EQ(Bitmap::Load(file).pixels, std::vector<Pixel>(6, green));
}

}  // namespace
}  // namespace jv
