/*
 * Follows a purchase from the request to the store's answer, which may come twice, after a
 * restart, or unasked. The link between the two is the saved LastIapProductIdentifier: buying sets
 * it, an answer uses it and clears it, so a purchase is credited once. While an answer is awaited
 * after IapBuy, a WaittingDialog covers the screen, and OverlayStays looks for it.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/WaittingDialog.h"
#include "tests/framework/app/android/AndroidTest.h"

namespace jv {
namespace {

class AndroidPurchaseTest : public AndroidTest {
 protected:
  static bool OverlayStays() {
    // Gives the dialog a second to go before it is looked for.
    RunFor(1);
    return World::FindComponent<WaittingDialog>() != nullptr;
  }

  KwApplication& app = Start();
};

TEST_F(AndroidPurchaseTest, ASuccessIsSavedInOneWriteWithWhatItsOneCompletionCredits) {
  app.IapBuy("pack", [&](const auto&... result) {
    Note("done")(result..., app.IapHasPurchased("pack"));
    // The completion credits its goods and saves by itself, as a game would, and still this must
    // not cause a write of its own.
    Preferences::SetInt("goods", 1);
    Preferences::Save();
  });
  EXPECT_EQ(Calls(), "UBridge.RequestBuy(pack)");
  EXPECT_EQ(Saved("LastIapProductIdentifier"), "pack") << "a store may answer only after a restart";
  EXPECT_TRUE(OverlayStays());

  std::vector<nlohmann::json> writes;
  // Subscribed after IapBuy, so the write that stored the pending identifier is not counted.
  DataFolder::onWrite.Add(
      this, [&](const auto&, std::string_view bytes) { writes.push_back(nlohmann::json::parse(bytes)); });
  // The receipt contains the separator of other answers and has to arrive whole.
  Answer("callback_completeTransaction", "收据#%#1");
  Answer("callback_completeTransaction", "again");
  // The handler refers to the local `writes`, so it must be gone before the test returns.
  DataFolder::onWrite.RemoveAll(this);
  EXPECT_EQ(Heard(), "done [true] [pack] [收据#%#1] [true]");
  // Purchase, goods and the cleared identifier go to disk together. With separate writes, a crash
  // in between could leave goods without their purchase, or an answered purchase still pending.
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0]["pack"], 1);
  EXPECT_EQ(writes[0]["goods"], 1);
  EXPECT_EQ(writes[0]["LastIapProductIdentifier"], "");
  EXPECT_FALSE(OverlayStays());
}

TEST_F(AndroidPurchaseTest, TheAnswerToAnEarlierRunsPurchaseReachesTheNextRunOnce) {
  KwApplication* run = &app;
  for (const auto& [answer, heard] : {std::pair{"callback_completeTransaction", "late [true] [pack] [r]"},
                                      std::pair{"callback_failedTransaction", "late [false] [pack] []"}}) {
    run->IapBuy("pack", Note("lost with its run"));
    // Ends the run with its answer outstanding. The static dialog is hidden and the preferences
    // are read again from the save, so the next run knows only what was stored.
    run->node().Destroy();
    WaittingDialog::Hide();
    RunFor(1);
    Preferences::Reload();
    run = &Start();
    run->IapAwaitUnfinished(Note("late"));
    // Waiting for an old answer happens in the background and does not block the screen.
    EXPECT_FALSE(OverlayStays());
    Answer(answer, "r");
    Answer(answer, "r");
    EXPECT_EQ(Heard(), heard);
    EXPECT_EQ(Saved("LastIapProductIdentifier"), "");

    // The identifier was cleared by the first answer, so there is nothing left to wait for.
    run->IapAwaitUnfinished(Note("again"));
    Answer(answer, "r");
    EXPECT_EQ(Heard(), "");
  }
}

TEST_F(AndroidPurchaseTest, AFailureReachesOnlyTheLatestCompletionAndStoresNothing) {
  app.IapBuy("first", Note("first"));
  // Replaces both the pending identifier and the completion; the first one is never called.
  app.IapBuy("second", Note("second"));
  Answer("callback_failedTransaction");
  EXPECT_EQ(Heard(), "second [false] [second] []");
  EXPECT_FALSE(app.IapHasPurchased("second"));
  EXPECT_FALSE(OverlayStays());
}

TEST_F(AndroidPurchaseTest, ACompletionMayStartTheNextPurchase) {
  app.IapBuy("first", [&](bool, const std::string& id, const std::string&) {
    // Starts a purchase while the first answer is still being handled. The first one's state must
    // be cleared before its completion is called, or the clean-up would wipe out the second
    // purchase and its overlay.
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
  // The empty brackets show that no identifier was pending; without that check the purchase would
  // be stored under an empty key.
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
  // With the switch off not even the completions run. Calls has not been emptied since the start,
  // so this also shows that the first restore asked nothing of Java.
  EXPECT_EQ(Calls() + Heard(), "");
}

}  // namespace
}  // namespace jv
