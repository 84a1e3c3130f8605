/*
 * Buys packs from the store and from the shortage popup through a shop whose answer the test holds
 * back. Order taps a product, the shop keeps the completion in SlowShop::succeed, and the test
 * calls it when the popup is open, closing or gone. The jade and food then show whether the pack
 * was credited, and how often.
 */
#include "framework/app/KwApplicationStandaloneImp.h"
#include "game/core/GameApplication.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"
#include "game/panels/NotEnoughPanel.h"
#include "game/panels/store/StorePanel.h"
#include "tests/support/TouchTest.h"

namespace jv {
namespace {

using PanelType = NotEnoughPanel::PanelType;

// A shop that answers when the test says so.
class SlowShop : public KwApplicationStandaloneImp {
 public:
  static inline std::function<void()> succeed;

  void IapBuy(const std::string& product, PurchaseCompletion completed) override {
    // The lambda copies the completion and the product, so it can be called long after IapBuy has
    // returned. Only the latest purchase is kept, so each must be answered before the next is
    // ordered.
    succeed = [=] { completed(true, product, "receipt"); };
  }
};

class PacksTest : public TouchTest {
 protected:
  PacksTest() {
    // Both counts start at 0, so what a test finds later is exactly what the packs brought.
    WriteSave(R"({"jade": 0, "FoodCount": 0})");
    GameApplication::StandOn<SlowShop>();
  }

  // Waits for the popup, and taps the first child of a store's grid or else the node itself.
  static void Order(const PopupPanel& popup, const std::string& name) {
    RunFor(1);
    const Node& node = *popup.node().FindDescendant(name);
    // A grid is no button itself, so its first cell is tapped, which is jade01 or food01.
    Tap(name.ends_with("Grid") ? *node.children().front() : node);
  }
  static int Count(const char* row) { return StoreTemplate::Require(row).Count; }
};

TEST_F(PacksTest, APackIsCreditedOnceWhenItsPopupIsClosingOrGone) {
  const auto buy = [&](PopupPanel& popup, const char* button, double secondsAfterHide) {
    Order(popup, button);
    popup.Hide(nullptr, true);
    RunFor(secondsAfterHide);
    SlowShop::succeed();
    RunFor(3);
  };
  // After 0.1 seconds the popup is still closing, and after 1 second it is gone. Two popups and
  // two delays make four purchases of each kind, hence the factor 4 below.
  for (const double seconds : {0.1, 1.0}) {
    buy(StorePanel::ShowPanel(canvas), "jadeGrid", seconds);
    buy(StorePanel::ShowPanel(canvas), "foodGrid", seconds);
    buy(NotEnoughPanel::ShowPanel(canvas, PanelType::Jade, nullptr), "buy", seconds);
    buy(NotEnoughPanel::ShowPanel(canvas, PanelType::Food, nullptr), "buy", seconds);
  }
  EXPECT_EQ(Saved("jade"), std::to_string(4 * Count("jade01")));
  EXPECT_EQ(Saved("FoodCount"), std::to_string(4 * Count("food01")));
}

TEST_F(PacksTest, TheShortagePopupCreditsJadeItselfAndLeavesFoodToItsSubscriber) {
  std::vector<int> jadeAtAnswer;
  for (const PanelType type : {PanelType::Jade, PanelType::Food}) {
    NotEnoughPanel& popup = NotEnoughPanel::ShowPanel(canvas, type, nullptr);
    popup.pruchaseCallback.Add(this,
                               [&](bool, NotEnoughPanel&) { jadeAtAnswer.push_back(GameManager::jade()); });
    Order(popup, "buy");
    SlowShop::succeed();
    EXPECT_FALSE(popup.isClosing());
  }
  // The jade is already credited when the first callback runs, and the food purchase leaves it
  // unchanged, so both answers see the same count. The subscriber here adds no food, which is why
  // that count stays 0.
  EXPECT_EQ(jadeAtAnswer, std::vector(2, Count("jade01")));
  EXPECT_EQ(GameManager::GetFoodCount(), 0);
}

TEST_F(PacksTest, FoodWithABrokenAnimationIsStillCredited) {
  WriteAsset("prefabs/Skeletal/food/food.json", "{");
  Order(StorePanel::ShowPanel(canvas), "foodGrid");
  SlowShop::succeed();
  // No time runs between the shop's answer and this check, so the credit can't depend on the
  // animation.
  EXPECT_EQ(GameManager::GetFoodCount(), Count("food01"));
}

TEST_F(PacksTest, ACellWithoutARowOrAProductIsLoggedAndHidden) {
  WriteAsset("tables/StoreTemplate.txt",
             "jade01%^%unknown%^%icon_jade%^%5%^%1%-%\njade02%^%tn_yb500%^%icon_jade%^%5%^%1");
  // The new table has to be written before this, so that the panel is built from it. It has an
  // unknown product for jade01, a good row for jade02 and none for jade03.
  GameManager::Init();
  std::vector<bool> shown;
  for (const auto& cell : StorePanel::ShowPanel(canvas).node().FindDescendant("jadeGrid")->children()) {
    shown.push_back(cell->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector{false, true, false}));
  EXPECT_EQ(Logged("\"jade01\": add its product"), 1);
  EXPECT_EQ(Logged("\"jade03\": add its row"), 1);
}

}  // namespace
}  // namespace jv
