/*
 * Fills one slot of the sign-in page from a table row. The constructor finds the parts by node
 * name and starts the slot as unclaimed, and ShowRewards then picks the layout for one reward or
 * two. The second icon and count may be absent and are tested before use; the other parts are used
 * untested, so a slot has to have them.
 */
#include "game/panels/signin/SignItem.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/KwUtils.h"
#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"

namespace jv {
namespace {

void ShowIcon(Image& icon, std::string_view sprite) {
  icon.SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::AtlasType::game, std::string(sprite)));
  icon.SetNativeSize();
}

}  // namespace

SignItem::SignItem(Node& slot)
    : gameObject(slot),
      mBg(KwUtils::FindComponent<Image>(slot, "bg")),
      mIcon(KwUtils::FindComponent<Image>(slot, "icon")),
      mCount(KwUtils::FindComponent<Text>(slot, "count")),
      mIcon02(KwUtils::FindComponent<Image>(slot, "icon02")),
      mCount02(KwUtils::FindComponent<Text>(slot, "count02")),
      mGetted(KwUtils::FindGameObjectByName(slot, "getted")) {
  Getted(false);
  AtTextLocalization(slot);
}

void SignItem::Getted(bool claimed) { mGetted->SetActive(claimed); }

void SignItem::MarkAsNext() { mBg->SetColor({1, 0, 0, 1}); }

void SignItem::ShowRewards(const SigninTemplate& row) {
  // A count below 1 means that the reward is not paid. Jade 0 and food 20 put the food count
  // beside a single icon; jade 50 and food 20 put the jade first and the food second.
  const bool paysJade = row.jadeRewardCount >= 1;
  const bool paysFood = row.foodRewardCount >= 1;
  if (paysJade || paysFood)
    mCount->SetText(GameManager::KM(paysJade ? row.jadeRewardCount : row.foodRewardCount));
  if (!paysJade || !paysFood) {
    ShowIcon(*mIcon, row.icon);
    return;
  }
  // A row that pays twice joins its sprite names with a bar: in "a|b", a goes with the jade and b
  // with the food.
  const auto sprites = Split(row.icon, "|");
  ShowIcon(*mIcon, sprites.front());
  // The jade is already on display here, so a slot without the second pair still shows the first
  // reward.
  if (!mIcon02 || !mCount02) {
    Log::Warning("The sign-in row {} pays twice; give its slot an \"icon02\" and a \"count02\"", row.key);
    return;
  }
  ShowIcon(*mIcon02, sprites.back());
  mCount02->SetText(GameManager::KM(row.foodRewardCount));
}

void SignItem::LoadItemData(const SigninTemplate& row) {
  ShowIcon(*mIcon, row.icon);
  mCount->SetText(std::to_string(row.jadeRewardCount));
}

}  // namespace jv
