#pragma once

#include <map>
#include <string>

#include "game/economy/buildings/BuildData.h"

namespace jv {

struct BuildTemplate;

// The six buildings of the village, "Build01" to "Build06" below its node, which it sets up at its creation.
// A tap on one opens the building panel, and a drag pans the village.
class BuildManager : public Component {
 public:
  void OnCreate() override;

  // For the moment in which a step is paid for: from then on its happiness cannot be lost.
  void EarnHappiness(const BuildTemplate& buildTem);
  // Plays the step that takes the building `type` to `level`, credits its happiness once, and calls back.
  void Build(const std::string& type, int level, const BuildTemplate& buildTem, Callback callback);

 private:
  BuildData& Find(const std::string& type);
  void OnClickGameInBuild(BuildData& building, const PointerEvent& event);
  void OnDragBeginGameInBuild(BuildData& building, const PointerEvent& event);
  void OnDragGameInBuild(BuildData& building, const PointerEvent& event);
  void OpenPanelOn(const std::string& key);

  std::map<std::string, BuildData> managerDic;
  // False while a tapped building bounces.
  bool canClick = true;
};

}  // namespace jv
