#include "framework/ui/WaittingDialog.h"
#include "tests/framework/app/android/AndroidTest.h"

namespace jv {
namespace {

class AndroidPurchaseTest : public AndroidTest {
 protected:
  static bool OverlayStays() {
    RunFor(1);
    return World::FindComponent<WaittingDialog>() != nullptr;
  }

  KwApplication& app = Start();
};

TEST_F(AndroidPurchaseTest, ASuccessIsSavedBeforeItsOneCompletion) {
  app.IapBuy("pack", [&](const auto&... result) { Note("done")(result..., Saved("pack")); });
  EXPECT_EQ(Calls(), "UBridge.RequestBuy(pack)");
  EXPECT_TRUE(OverlayStays());

  Answer("callback_completeTransaction", "收据#%#1");
  Answer("callback_completeTransaction", "again");
  EXPECT_EQ(Heard(), "done [true] [pack] [收据#%#1] [1]");
  EXPECT_FALSE(OverlayStays());
}

TEST_F(AndroidPurchaseTest, AFailureReachesOnlyTheLatestCompletionAndStoresNothing) {
  app.IapBuy("first", Note("first"));
  app.IapBuy("second", Note("second"));
  Answer("callback_failedTransaction");
  EXPECT_EQ(Heard(), "second [false] [second] []");
  EXPECT_FALSE(app.IapHasPurchased("second"));
  EXPECT_FALSE(OverlayStays());
}

TEST_F(AndroidPurchaseTest, ACompletionMayStartTheNextPurchase) {
  app.IapBuy("first", [&](bool, const std::string& id, const std::string&) {
    app.IapBuy("second", Note("second"));
    Note("first")(id);
  });
  Answer("callback_completeTransaction", "1");
  EXPECT_EQ(Heard(), "first [first]");
  EXPECT_TRUE(OverlayStays());
  Answer("callback_completeTransaction", "2");
  EXPECT_EQ(Heard(), "second [true] [second] [2]");
}

TEST_F(AndroidPurchaseTest, ASuccessThatNobodyAskedForStoresNothing) {
  Answer("callback_completeTransaction", "receipt");
  EXPECT_EQ(Logged("NAV-callback_completeTransaction: [] receipt"), 1);
  EXPECT_EQ(Saved(""), "none");
}

TEST_F(AndroidPurchaseTest, TheRemoteSwitchSilencesBuyingAndRestoring) {
  const auto restored = [&](const auto& ids, const auto& receipts) { Note("restored")(ids || receipts); };
  app.IapRestore(restored);
  EXPECT_EQ(Heard(), "restored [false]");

  app.CanIapByRemote = false;
  app.IapRestore(restored);
  app.IapBuy("pack", Note("done"));
  EXPECT_FALSE(OverlayStays());
  EXPECT_EQ(Calls() + Heard(), "");
}

}  // namespace
}  // namespace jv
