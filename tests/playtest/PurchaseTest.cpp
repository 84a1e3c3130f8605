/*
 * Plays scripts of taps, waits and payment answers in the game, then checks the calls made to Java
 * and the values left in the save. Each test starts from known balances, so that one payment
 * leaves exactly the pack's count and a second one would show. Many scripts end in crash, which
 * means that what is checked afterwards had to be saved before that moment. The fixture filters
 * the driver's answers and builds the expected calls from the store's table rows, so the tests
 * follow a change of price or count.
 */
#include <algorithm>

#include "game/core/config/Tables.h"
#include "tests/playtest/GameTest.h"

namespace jv {
namespace {

// The store, the food shortage popup and the daily gift, as the Java side sees them.
class PurchaseTest : public GameTest {
 protected:
  PurchaseTest() {
    program = "playtest-android";
    GiveVeteranSave(R"({"jade": 0, "FoodCount": 0})");
  }

  // Plays the script, and answers the calls about goods and analytics that followed the start-up.
  std::vector<std::string> Calls(const std::string& script) const {
    std::vector<std::string> calls;
    for (const std::string& line : PlayInVillage(script).answers) {
      const auto has = [&](const char* text) { return line.find(text) != std::string::npos; };
      // "gold" picks out the three values set before a request. Event_GameRunTime, which a run can
      // report at its end, has no "UEvent_" in it and so drops out.
      if (has("gold") || has("RequestBuy") || (has("UEvent_") && !has("UEvent_Login"))) {
        // Cuts through the first dot: "java UBridge.RequestBuy(x)" becomes "RequestBuy(x)". A line
        // without a dot stays whole, because npos + 1 is 0.
        calls.push_back(line.substr(line.find('.') + 1));
      }
    }
    return calls;
  }
  std::vector<std::string> CallsInStore(const std::string& script) const {
    return Calls("tap TokenBox/jadeBg\nwait 1\n" + script);
  }

  // The calls that ask for a pack, and then the given ones.
  static std::vector<std::string> Request(const StoreTemplate& pack, std::vector<std::string> rest = {}) {
    // Put in front of the given calls, because the tests compare whole lists in order: the three
    // values must reach Java before the request that uses them. Calls nest, so Request(food,
    // Request(food)) expects eight lines.
    rest.insert(rest.begin(), {fmt::format("SetKeyValue2NativeCode(goldNum, {})", pack.Count),
                               fmt::format("SetKeyValue2NativeCode(goldID, {})", pack.iapID),
                               fmt::format("SetKeyValue2NativeCode(goldPrice, {})", pack.Price),
                               fmt::format("RequestBuy({})", pack.iapID)});
    return rest;
  }
  static std::string Purchase(const StoreTemplate& pack, const char* result) {
    return fmt::format("AnalyticsCustom(UEvent_Purchase, Type#%#{}#%#result#%#{})", pack.iapID, result);
  }
  static std::string JadeGot(const char* source, int count) {
    return fmt::format("AnalyticsCustom(UEvent_CoinChange, Type#%#get#%#Source#%#{}#%#Number#%#{})", source,
                       count);
  }

  const StoreTemplate& jade = StoreTemplate::Require("jade03");
  const StoreTemplate& food = StoreTemplate::Require("food01");
};

TEST_F(PurchaseTest, JadeIsSavedAtTheAnswerAndOnlyOnce) {
  // The save must still hold 0 a second after the tap, so asking alone pays nothing. The second
  // answer, equal to the first, may neither add jade nor report again, and the crash 0.1 s later
  // leaves no orderly exit to do the saving.
  const auto calls = CallsInStore(R"(
    tap jadeGrid/item03
    wait 1
    expect pref jade = 0
    answer callback_completeTransaction receipt
    answer callback_completeTransaction receipt
    wait 0.1
    crash)");
  EXPECT_EQ(calls, Request(jade, {JadeGot("Purchase", jade.Count), Purchase(jade, "True")}));
  EXPECT_EQ(Saved("jade"), std::to_string(jade.Count));
}

TEST_F(PurchaseTest, WhatGoesWithAPaymentCannotUndoIt) {
  // Each case breaks something that accompanies the payment: the effect's asset, or the report to
  // Java. The logged text proves that the mishap really took place; without that check a case
  // could pass undisturbed.
  const struct {
    const char* unopenable;
    const char* script;
    const char* logged;
  } cases[] = {
      {"prefabs/Effect/Fly/jade.json", "", "prefabs/Effect/Fly/jade.json: the asset cannot be read"},
      {"", "throw UBridge.AnalyticsCustom", "UBridge.AnalyticsCustom is told to fail"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.logged);
    GiveVeteranSave(R"({"jade": 0})");
    // A member of the fixture, so it is set on every pass; otherwise the previous case's value
    // would carry over.
    unopenable = each.unopenable;
    // The case's own line comes after the first four seconds, so a throw does not strike the
    // reports made during them.
    const Run run = Try(fmt::format(R"(
      wait 4
      {}
      tap TokenBox/jadeBg
      wait 1
      tap jadeGrid/item03
      wait 1
      answer callback_completeTransaction receipt
      wait 0.1)",
                                    each.script));
    EXPECT_GE(run.Logged(each.logged), 1) << run.log;
    // The balance, the identifier and the entry under the pack's ID are checked one by one, since
    // an error halfway through could leave some of them unwritten.
    EXPECT_EQ(Saved("jade"), std::to_string(jade.Count));
    EXPECT_EQ(Saved("LastIapProductIdentifier"), "");
    EXPECT_EQ(Saved(jade.iapID), "1");
    // Compares the end of the line only, as these answers still carry the "java UBridge." that
    // Calls cuts off. The purchase must be reported once even where reporting is told to fail.
    const auto reported = [&](const std::string& line) { return line.ends_with(Purchase(jade, "True")); };
    EXPECT_EQ(std::ranges::count_if(run.answers, reported), 1);
  }
}

TEST_F(PurchaseTest, FoodIsCreditedWhenItLandsAndInputIsOffUntilThen) {
  // The close at 0.6 s falls into the food's flight and must do nothing: at 1 s the food is still
  // uncredited, and 3 s later the store still shows the new count. The same tap then closes it,
  // which proves that input came back.
  const auto calls = CallsInStore(fmt::format(R"(
    tap foodGrid/item01
    answer callback_completeTransaction receipt
    wait 0.6
    tap StorePanel/close
    wait 0.4
    expect pref FoodCount = 0
    wait 3
    expect text StorePanel/foodCount = {}
    tap StorePanel/close
    wait 0.5
    expect shown StorePanel = false)",
                                              food.Count));
  // No UEvent_CoinChange is expected for food. The filter would let one through, so its absence is
  // checked too.
  EXPECT_EQ(calls, Request(food, {Purchase(food, "True")}));
  EXPECT_EQ(Saved("FoodCount"), std::to_string(food.Count));
}

TEST_F(PurchaseTest, LeavingDuringTheFoodsFlightLosesNothingAndPaysNothingTwice) {
  // In order: the script runs out and the game quits, it loses focus and is killed, it loses focus
  // and returns, it is killed outright. Each happens half a second after the answer, while the
  // food is still uncredited.
  for (const std::string ending : {"", "focus off\ncrash", "focus off\nfocus on\nwait 4", "crash"}) {
    GiveVeteranSave(R"({"FoodCount": 0})");
    CallsInStore(R"(
      tap foodGrid/item01
      answer callback_completeTransaction receipt
      wait 0.5
      expect pref FoodCount = 0
      )" + ending);
    // The next start pays what is owed, and only that.
    Play("answer callback_completeTransaction receipt\nwait 1");
    // Read only after the second run, so the credit may come on the way out or at the next start.
    // Two payments would leave twice the count.
    EXPECT_EQ(Saved("FoodCount"), std::to_string(food.Count)) << ending;
  }
}

TEST_F(PurchaseTest, AnAnswerAfterARestartPaysItsPackOnceAndIsReportedOnlyForTheStore) {
  // Where the pack was asked for, and whether its answer is reported: the shortage popup reports none.
  struct Asking {
    const StoreTemplate* pack;
    const char* script;
    int reports;
  };
  const Asking askings[] = {
      {&jade, "tap TokenBox/jadeBg\nwait 1\ntap jadeGrid/item03", 1},
      {&food, "tap TokenBox/jadeBg\nwait 1\ntap foodGrid/item01", 1},
      {&food, "tap workBtn\nwait 1.5\ntap startBtn\nwait 1\ntap NotEnoughPanel/buy", 0},
  };
  for (const Asking& asking : askings) {
    SCOPED_TRACE(asking.script);
    GiveVeteranSave(R"({"jade": 0, "FoodCount": 0})");
    // Killed before any answer, so only what was saved at the request can tell the next run about
    // it.
    Calls(asking.script + std::string("\ncrash"));
    const std::string answer = "answer callback_completeTransaction receipt\nwait 1\n";
    // The same answer comes twice here and once more in a third run: three answers, one payment.
    // The crash makes the third run depend on what this one saved.
    const Run late = Play(answer + answer + "expect shown WaittingDialog = false\ncrash");
    Play(answer);
    const StoreTemplate& pack = *asking.pack;
    EXPECT_EQ(Saved(pack.key.starts_with("jade") ? "jade" : "FoodCount"), std::to_string(pack.Count));
    EXPECT_EQ(Saved(pack.iapID), "1");
    // Counts in the late run only, and compares whole lines, so the prefix cut off by Calls is put
    // back.
    EXPECT_EQ(std::ranges::count(late.answers, "java UBridge." + Purchase(pack, "True")), asking.reports);
  }
}

TEST_F(PurchaseTest, AnUnansweredRequestBlocksTheStoreAndAFailureFreesIt) {
  // The tap on the food must send no request, and after ten seconds without an answer the store's
  // close button still does nothing: the wait does not run out by itself in that time. Only the
  // failure takes the dialog away, reports "False" and lets the second close work.
  const auto calls = CallsInStore(R"(
    tap jadeGrid/item03
    tap foodGrid/item01
    wait 10
    tap StorePanel/close
    wait 1
    expect shown WaittingDialog = true
    answer callback_failedTransaction
    wait 1
    tap StorePanel/close
    wait 0.5
    expect shown StorePanel = false)");
  EXPECT_EQ(calls, Request(jade, {Purchase(jade, "False")}));
  EXPECT_EQ(Saved("jade"), "0");
  EXPECT_EQ(Saved("FoodCount"), "0");
}

TEST_F(PurchaseTest, TheFoodShortagePopupStaysAfterAFailureAndPaysOnceAfterASuccess) {
  // The others quit, or are killed, while the popup is still closing.
  for (const std::string ending :
       {"wait 2\nexpect shown NotEnoughPanel = false", "wait 0.1", "wait 0.1\ncrash"}) {
    GiveVeteranSave(R"({"FoodCount": 0})");
    const auto calls = Calls(R"(
      tap workBtn
      wait 1.5
      tap startBtn
      wait 1
      tap NotEnoughPanel/buy
      answer callback_failedTransaction
      wait 1
      expect pref FoodCount = 0
      tap NotEnoughPanel/buy
      answer callback_completeTransaction receipt
      )" + ending);
    // Two complete requests and no UEvent_Purchase, so the popup reports neither the failure nor
    // the success.
    EXPECT_EQ(calls, Request(food, Request(food)));
    // No answer is given in this run: food still owed after a quit or a kill must be paid from the
    // save alone.
    Play("wait 1");
    EXPECT_EQ(Saved("FoodCount"), std::to_string(food.Count)) << ending;
  }
}

TEST_F(PurchaseTest, AGiftPaysItsRowAndReportsItsJadeOrElseItsFood) {
  // A day of jade, one of food, and one of both.
  for (const int day : {0, 1, 6}) {
    const SigninTemplate& row = *SigninTemplate::Lis()[day];
    // The saved count of gifts picks the row: with 6 already taken, the next is Lis()[6], and the
    // count must then be 7.
    GiveVeteranSave(
        fmt::format(R"({{"jade": 0, "FoodCount": 0, "2026-03-05": 0, "__signin__times__": {}}})", day));
    // Income holds a single number. On the day of both it is the jade, although the food is paid
    // as well; only the day of food alone reports food.
    std::vector expected{fmt::format("AnalyticsCustom(UEvent_Sign, ID#%#{}#%#Income#%#{})", row.key,
                                     day == 1 ? row.foodRewardCount : row.jadeRewardCount)};
    if (day != 1) expected.insert(expected.begin(), JadeGot("SignIn", row.jadeRewardCount));

    // Nothing waits between the taps and the crash, so the gift must be saved at once, and the
    // second tap must add neither a payment nor a call.
    EXPECT_EQ(Calls("tap SignPanel/get\ntap SignPanel/get\ncrash"), expected);
    EXPECT_EQ(Saved("jade"), std::to_string(row.jadeRewardCount));
    EXPECT_EQ(Saved("FoodCount"), std::to_string(row.foodRewardCount));
    EXPECT_EQ(Saved("__signin__times__"), std::to_string(day + 1));
  }
}

}  // namespace
}  // namespace jv
