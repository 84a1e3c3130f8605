/*
 * Builds the tree from the children of three branch nodes and keeps it in step with the levels in
 * the GameManager. ResetItems runs on opening, on each change of jade and after a TechnologyInfo
 * has closed. A click on a node arrives at OnClickTechItem, which picks the popup by the node's
 * state.
 */
#include "game/economy/technology/TechnologyPanel.h"

#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/ui/BackToVillage.h"
#include "game/economy/technology/TechPromptPanel.h"
#include "game/economy/technology/TechnologyInfo.h"

namespace jv {

TechnologyPanel* TechnologyPanel::ShowPanel(Node& parent) {
  return Open<TechnologyPanel>("TechnologyPanel", parent);
}

void TechnologyPanel::OnCreate() {
  SlidingPanel::OnCreate();
  AtTextLocalization(node());
  AddBranch(*ccFraming, 1001);
  AddBranch(*ccIndustrial, 2001);
  AddBranch(*ccProtocol, 3001);
  ResetItems();
  GameManager::onJadeChanged.Add(this, &TechnologyPanel::GetJadeResetItems);
  ccclose_CustomButton->onClick.Add(this, &TechnologyPanel::OnClikCloseButton);
  Show(nullptr, kShowDelay);
}

void TechnologyPanel::OnClikCloseButton() { CloseToVillage(*this); }

void TechnologyPanel::AddBranch(const Node& branch, int firstKey) {
  int index = 0;
  for (const auto& child : branch.children()) {
    const std::string key = std::to_string(firstKey + index);
    // The second child of "Framing" gets key 1002 and position 1, so the order of the children
    // must match the table. A std::map does not move its elements, so references to an item stay
    // valid as others are added.
    TechItem& item = techItemDic.try_emplace(key, *child, key, branch.name, index++).first->second;
    item.onClickItem.Add(this, &TechnologyPanel::OnClickTechItem);
  }
}

void TechnologyPanel::ResetItems() {
  for (auto& [key, item] : techItemDic) item.ResetItem();
}

void TechnologyPanel::OnClickTechItem(TechItem& item) {
  Node& layer = *node().parent();
  if (item.selected || item.selectable) {
    const auto redraw = [this] { ResetItems(); };
    TechnologyInfo::ShowPanel(layer, item, redraw, *this);
  } else {
    TechPromptPanel::ShowPanel(layer);
  }
}

}  // namespace jv
