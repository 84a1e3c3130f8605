#pragma once

#include <map>
#include <string>

#include "game/core/ui/SlidingPanel.h"
#include "game/economy/technology/TechItem.h"

namespace jv {

class CustomButton;

// The technology tree: three branches, each a chain of nodes that are studied in order. The template's
// children of "Framing", "Industrial" and "Protocol" are the table's rows from 1001, 2001 and 3001 on.
class TechnologyPanel : public SlidingPanel {
 public:
  // None while another sliding panel is open.
  static TechnologyPanel* ShowPanel(Node& parent);

  void OnCreate() override;

  // Redraws every node.
  void ResetItems();

  // By row key.
  std::map<std::string, TechItem> techItemDic;

 private:
  void AddBranch(const Node& branch, int firstKey);
  void GetJadeResetItems(int /*jade*/) { ResetItems(); }
  void OnClickTechItem(TechItem& item);
  void OnClikCloseButton();

  Child<> ccFraming{this, "Framing"};
  Child<> ccIndustrial{this, "Industrial"};
  Child<> ccProtocol{this, "Protocol"};
  Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace jv
