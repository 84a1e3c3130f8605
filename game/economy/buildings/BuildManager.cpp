/*
 * Connects the buildings in the village with the panel that sells their steps. A tap makes the
 * building bounce and then opens the panel on it, while drags go on to the main scene. In the
 * other direction the panel calls EarnHappiness when a step is paid for and Build once it has slid
 * away; both look the building up by name through Find.
 */
#include "game/economy/buildings/BuildManager.h"

#include "engine/scene/ComponentType.h"
#include "framework/timing/EventManager.h"
#include "framework/util/GPFUtils.h"
#include "game/core/GameManager.h"
#include "game/core/MainScene.h"
#include "game/core/config/Tables.h"
#include "game/core/ui/MainSceneEvents.h"
#include "game/economy/buildings/BuildPanel.h"
#include "game/economy/buildings/BuildRules.h"

namespace jv {
namespace {

const ComponentType<BuildManager> kType("BuildManager");

constexpr float kBounceSeconds = 0.5f;
// Not the building's present scale: a bounce ends slightly off its base, which would add up tap by tap.
constexpr float kBounceBaseScale = 1;

}  // namespace

void BuildManager::OnCreate() {
  for (int index = 1; index <= kBuildingCount; ++index) {
    const std::string key = BuildKeyOf(index);
    // The map constructs each BuildData in place and does not move it later, which matters because
    // its listeners are bound to its address. The constructor already starts a built one growing
    // in.
    BuildData& building = managerDic.try_emplace(key, *Child<>(this, key.c_str())).first->second;
    building.onClickBuild.Add(this, &BuildManager::OnClickGameInBuild);
    building.onDragBuild.Add(this, &BuildManager::OnDragGameInBuild);
    building.onDragBeginBuild.Add(this, &BuildManager::OnDragBeginGameInBuild);
  }
}

void BuildManager::EarnHappiness(const BuildTemplate& buildTem) {
  Find(buildTem.Type).EarnHappiness(buildTem.happiness);
}

void BuildManager::Build(const std::string& type, int level, const BuildTemplate& buildTem,
                         Callback callback) {
  Find(type).Build(level, std::move(callback), false, buildTem.happiness);
}

BuildData& BuildManager::Find(const std::string& type) {
  const auto found = managerDic.find(type);
  if (found == managerDic.end()) {
    throw std::runtime_error("No building is named \"" + type + "\"; mend the Type in BuildTemplate");
  }
  return found->second;
}

void BuildManager::OnClickGameInBuild(BuildData& building, const PointerEvent&) {
  // This flag and the scene's input both stay off until OpenPanelOn, so a second tap cannot start
  // another bounce or open the panel twice.
  if (!canClick) return;
  canClick = false;
  GameManager::mainScene->SetEventSystemEnable(false);
  ED_Void bounced;
  // The key is captured as a copy, so the callback does not depend on the reference to the
  // building.
  bounced.Add(this, [this, key = building.gameObject.name] { OpenPanelOn(key); });
  GPFUtils::QEffect(building.gameObject, kBounceBaseScale, kBounceSeconds, bounced, 0);
}

void BuildManager::OpenPanelOn(const std::string& key) {
  MainScene& scene = *GameManager::mainScene;
  scene.SetEventSystemEnable(true);
  canClick = true;
  // Has to be set before the panel starts, because BuildPanel::OnStart reads it to choose the row
  // and the list position.
  BuildPanel::selectedKey = key;
  // If another sliding panel is open, the answer is null and the event that hides the main scene's
  // controls is not raised.
  if (BuildPanel::ShowPanel(*scene.ccPopupLayerTransform, scene)) {
    EventManager::Instance()->InvokEvent(kHideMainSceneOperation);
  }
}

void BuildManager::OnDragBeginGameInBuild(BuildData&, const PointerEvent& event) {
  GameManager::mainScene->OnTouchLayerDragBegin(event);
}

void BuildManager::OnDragGameInBuild(BuildData&, const PointerEvent& event) {
  GameManager::mainScene->OnTouchLayerDraging(event);
}

}  // namespace jv
