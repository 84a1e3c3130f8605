#pragma once

#include "engine/scene/Child.h"
#include "framework/timing/SceneBase.h"

namespace jv {

class BuildManager;
class CustomButton;
class GuidePromptPanel;
class InputDispatcher;
class Text;
class UGUIEvent;
struct PointerEvent;

// The root of the play scene: the village that the player pans, the bottom menu with its badges, and the
// layer that every panel opens on. Whenever the last popup closes it catches up with what the panels have
// changed: the marks, the daily sign-in popup and the guide.
class MainScene : public SceneBase {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // While it is off, no pointer input reaches any node.
  void SetEventSystemEnable(bool enabled);

  // The steps of a pan, for drags on the open ground and on whatever stands on it.
  void OnTouchLayerDragBegin(const PointerEvent& event);
  void OnTouchLayerDraging(const PointerEvent& event);
  void OnTouchLayerDragEnd(const PointerEvent& /*event*/) {}

  void OnClickWorkBtn();
  // Shows the finger or the prompt of the guide's current step, or the finger on the button of the panel in
  // which the step takes place.
  void MainSceneNewGuide();
  // Slides the bottom menu in or out. A slide that another one cuts short runs no callback.
  void ControlOperationContainerShow(bool isShow, Callback showCallback = {}, Callback hideCallback = {});

  // Redraws the two badges with the counts below.
  void RefreshCanUpgradeCount();
  static int RefreshBuildCanUpgradeCount();
  static int RefreshTechCanUpgradeCount();

  // Opens the sign-in popup if a claim is due, the guide is over, and it has not opened by itself today.
  void PopupSignPanel();

  // The guide prompt that is open; the prompt itself keeps this up to date.
  Ref<GuidePromptPanel> originGuidePanel;

  Child<> ccPopupLayerTransform{this, "PopupLayer"};
  Child<BuildManager> ccBuildManager_BuildManager{this, "BuildManager"};
  Child<> ccfingerBuild{this, "fingerBuild"};
  Child<> ccfingerWork{this, "fingerWork"};

 private:
  void LocalizeTexts();
  void BindButtons();
  void ListenToPanels();
  void BindPanning();
  void ResetMoveRange();
  void RefreshSignMark();

  void OnOpenPopupPanel();
  void OnCloseAllPopupPanel();
  void OnClickHomeSet();
  void OnClickBuildBtn();
  void OnClickTechnologyBtn();

  // In screen pixels.
  Vec2 lastTouchPos{0};
  // Where the pan is taking the village layer, and how far it may take it each way, in canvas units.
  float originScenePosX = 0;
  float moveRange = 0;

  Child<InputDispatcher> ccEventSystem_InputDispatcher{this, "EventSystem"};
  Child<> ccFPS{this, "FPS"};
  Child<> ccGameInter{this, "GameInter"};
  Child<UGUIEvent> ccTouchLayer_UGUIEvent{this, "TouchLayer"};
  Child<> ccoperationContainter{this, "operationContainter"};
  Child<CustomButton> cchomeSet_CustomButton{this, "homeSet"};
  Child<> cccanSign{this, "canSign"};
  Child<CustomButton> ccworkBtn_CustomButton{this, "workBtn"};
  Child<CustomButton> ccbuildBtn_CustomButton{this, "buildBtn"};
  Child<CustomButton> cctechnologyBtn_CustomButton{this, "technologyBtn"};
  Child<> ccbuildSignBg{this, "buildSignBg"};
  Child<Text> ccbuildSignTex_Text{this, "buildSignTex"};
  Child<> cctechSignBg{this, "techSignBg"};
  Child<Text> cctechSignTex_Text{this, "techSignTex"};
};

}  // namespace jv
