/*
 * Runs the village scene: its menu, the panels opened from it, the player's guide, the sign-in
 * prompt and sideways panning. OnCreate wires these together; afterwards the buttons open panels,
 * two bus events slide the menu out and in, and the closing of all panels refreshes badges,
 * sign-in and guide. Panning keeps its target in originScenePosX, which the drag handlers and
 * ResetMoveRange share and which has to stay within moveRange.
 */
#include "game/core/MainScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/host/Screen.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/ComponentType.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/timing/EventManager.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UGUIEvent.h"
#include "framework/util/GPFUtils.h"
#include "game/core/GameManager.h"
#include "game/core/TokenBox.h"
#include "game/core/config/Tables.h"
#include "game/core/guide/GuideFinger.h"
#include "game/core/guide/GuidePromptPanel.h"
#include "game/core/guide/GuideStep.h"
#include "game/core/ui/MainSceneEvents.h"
#include "game/core/ui/PressColors.h"
#include "game/core/village/VillageRules.h"
#include "game/economy/buildings/BuildPanel.h"
#include "game/economy/labour/WorkPanel.h"
#include "game/economy/technology/TechnologyPanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/signin/SignPanel.h"
#include "game/panels/signin/SigninRules.h"

namespace jv {
namespace {

const ComponentType<MainScene> kType("MainScene");

constexpr const char* kMusic = "1001";
constexpr float kMusicFadeSeconds = 1;
constexpr int kEnglishLabelSize = 27;
constexpr float kMenuOutY = -300;
constexpr float kMenuSlideSeconds = 0.3f;
constexpr float kLongestPanStep = 80;
constexpr float kPanSeconds = 0.3f;

void ShowBadge(Node& badge, Text& number, int count) {
  badge.SetActive(count != 0);
  number.SetText(std::to_string(count));
}

void HideOperation() { EventManager::Instance()->InvokEvent(kHideMainSceneOperation); }

}  // namespace

void MainScene::OnCreate() {
  SceneBase::OnCreate();
  ccFPS->SetActive(false);
  ResetMoveRange();
  Screen::onReshape.Add(this, &MainScene::ResetMoveRange);
  RefreshSignMark();
  GameManager::mainScene = this;
  LocalizeTexts();
  SampleSound2D::PlayBackground(kMusic, kMusicFadeSeconds, kMusicFadeSeconds);
  // 0 means that the food clock is stopped; a clock that already runs keeps its time.
  if (GameManager::GetTimeLastReward() == 0)
    GameManager::SaveTimeLastReward(GPFUtils::GetSecondsFormZeroYear());
  BindButtons();
  TokenBox::Create(*ccPopupLayerTransform, *this);
  ListenToPanels();
  // The guide waits for the slide to end, so that its finger points at buttons that have come to
  // rest.
  ControlOperationContainerShow(true, [this] { MainSceneNewGuide(); });
  BindPanning();
}

void MainScene::OnStart() {
  SceneBase::OnStart();
  PopupSignPanel();
}

void MainScene::OnDestroy() {
  SceneBase::OnDestroy();
  PopupPanel::OnOpenPanel.Remove(this, &MainScene::OnOpenPopupPanel);
  PopupPanel::OnCloseAllPanel.Remove(this, &MainScene::OnCloseAllPopupPanel);
}

void MainScene::SetEventSystemEnable(bool enabled) { ccEventSystem_InputDispatcher->SetEnabled(enabled); }

void MainScene::LocalizeTexts() {
  AtTextLocalization(node());
  for (const char* label : {"@4005", "@4006", "@4007"}) {
    GameManager::SetTextSizeByEnglish(*Child<Text>(this, label), kEnglishLabelSize);
  }
}

void MainScene::BindButtons() {
  cchomeSet_CustomButton->onClick.Add(this, &MainScene::OnClickHomeSet);
  ccworkBtn_CustomButton->onClick.Add(this, &MainScene::OnClickWorkBtn);
  ccbuildBtn_CustomButton->onClick.Add(this, &MainScene::OnClickBuildBtn);
  cctechnologyBtn_CustomButton->onClick.Add(this, &MainScene::OnClickTechnologyBtn);
  BindPressColors(*ccworkBtn_CustomButton);
  BindPressColors(*ccbuildBtn_CustomButton);
  BindPressColors(*cctechnologyBtn_CustomButton);
}

void MainScene::OnClickHomeSet() { HomePanel::ShowPanel(*ccPopupLayerTransform); }

void MainScene::OnClickWorkBtn() {
  // The step is completed before the panel opens, so the panel finds the guide moved on; out of
  // its turn the call changes nothing. The menu is hidden only if ShowPanel returns true.
  GameManager::SetIsClickMainSceneWorkBtn();
  if (WorkPanel::ShowPanel(*ccPopupLayerTransform)) HideOperation();
}

void MainScene::OnClickBuildBtn() {
  GameManager::SetIsMainSceneBuildBtnClick();
  if (BuildPanel::ShowPanel(*ccPopupLayerTransform, *this)) HideOperation();
}

void MainScene::OnClickTechnologyBtn() {
  if (TechnologyPanel::ShowPanel(*ccPopupLayerTransform)) HideOperation();
}

void MainScene::ListenToPanels() {
  const auto showOperation = [this](bool isShow) {
    TokenBox::instance->SetCanClick(isShow);
    ControlOperationContainerShow(isShow);
  };
  EventManager& bus = *EventManager::Instance();
  // Empties the whole bus, so it has to come before the two handlers are added.
  bus.ClearEvent();
  bus.AddEvent(kShowMainSceneOperation, this, [showOperation] { showOperation(true); });
  bus.AddEvent(kHideMainSceneOperation, this, [showOperation] { showOperation(false); });

  PopupPanel::OnOpenPanel.Add(this, &MainScene::OnOpenPopupPanel);
  PopupPanel::OnCloseAllPanel.Clear();
  PopupPanel::OnCloseAllPanel.Add(this, &MainScene::OnCloseAllPopupPanel);
}

void MainScene::OnOpenPopupPanel() {
  if (originGuidePanel) originGuidePanel->Hide();
}

void MainScene::OnCloseAllPopupPanel() {
  SetEventSystemEnable(true);
  RefreshSignMark();
  RefreshCanUpgradeCount();
  // Shows nothing until the guide is finished, so the sign-in panel does not compete with a guide
  // prompt opened by the next call.
  PopupSignPanel();
  MainSceneNewGuide();
}

void MainScene::ControlOperationContainerShow(bool isShow, Callback showCallback, Callback hideCallback) {
  // Stops a slide still under way, so that a quick hide after a show does not leave two tweens
  // moving the menu.
  Tweens::Kill(*ccoperationContainter);
  // Shown, the menu rests at 0; hidden, at -300. It overshoots a little on arriving and draws back
  // before leaving. Only the callback for the chosen direction is used; the other is dropped.
  Tweens::AnchorPos(*ccoperationContainter, {0, isShow ? 0 : kMenuOutY}, kMenuSlideSeconds)
      .SetEase(isShow ? Ease::OutBack : Ease::InBack)
      .OnComplete(std::move(isShow ? showCallback : hideCallback));
  // Levels and jade can have changed while a panel was in front, so the badges are counted anew on
  // each showing.
  if (isShow) RefreshCanUpgradeCount();
}

void MainScene::RefreshCanUpgradeCount() {
  ShowBadge(*ccbuildSignBg, *ccbuildSignTex_Text, RefreshBuildCanUpgradeCount());
  ShowBadge(*cctechSignBg, *cctechSignTex_Text, RefreshTechCanUpgradeCount());
}

int MainScene::RefreshBuildCanUpgradeCount() {
  return CountAffordableBuildings(BuildTemplate::Lis(), GameManager::GetBuildLevel, GameManager::jade());
}

int MainScene::RefreshTechCanUpgradeCount() {
  return CountAffordableTechnologies(TechnologyTemplate::Lis(), GameManager::GetTechTypeLevel,
                                     GameManager::jade());
}

void MainScene::RefreshSignMark() { cccanSign->SetActive(IsSigninDue()); }

void MainScene::PopupSignPanel() {
  const std::string today = SignPopupDateKey(WallClock::Now());
  const bool guideFinished = GameManager::guideState() >= GameManager::kGuideFinished;
  // A day is marked as used only when the panel is about to show. While the guide is unfinished or
  // no sign-in is due, the date stays unmarked, and a later call on the same day can still show
  // the panel.
  if (Preferences::GetInt(today) != 0 || !IsSigninDue() || !guideFinished) return;
  Preferences::SetInt(today, 1);
  SignPanel::ShowPanel(*ccPopupLayerTransform);
}

void MainScene::MainSceneNewGuide() {
  const int step = GameManager::guideState();
  // The steps in a panel are shown by the panel, so back in the village the finger points at the button
  // that opens it again.
  const bool inBuildPanel = step == kGuideUpgradeButton || step == kGuideCloseButton;
  const bool inWorkPanel = step == kGuideWorkAfterPrompt || step == kGuideStartButton;
  ShowGuideFinger(*ccfingerBuild,
                  inBuildPanel || (step == kGuideBuildButton && GameManager::isMainSceneBuildBtnClick()));
  ShowGuideFinger(*ccfingerWork,
                  inWorkPanel || (step == kGuideWorkButton && GameManager::isClickMainSceneWorkBtn()));
  // The prompt after building also needs its flag to be pending; the one before work goes by the
  // step alone.
  if ((step == kGuideBuildAfterPrompt && GameManager::isBuildPromptShow()) || step == kGuideWorkBeforePrompt)
    GuidePromptPanel::ShowPanel(*ccPopupLayerTransform);
}

void MainScene::ResetMoveRange() {
  moveRange = PanRangeFor(Screen::width(), Screen::height());
  // A screen made wider leaves the village less room, and no edge of it may show.
  Transform& village = ccGameInter->transform;
  // Both the present position and the tween's target must fit. With a new range of 200, a village
  // at 100 heading for 250 is stopped at 100, and one resting at 250 is moved to 200.
  if (std::abs(village.anchoredPosition.x) <= moveRange && std::abs(originScenePosX) <= moveRange) return;
  Tweens::Kill(*ccGameInter);
  originScenePosX = std::clamp(village.anchoredPosition.x, -moveRange, moveRange);
  village.anchoredPosition.x = originScenePosX;
}

void MainScene::BindPanning() {
  ccTouchLayer_UGUIEvent->onBeginDrag.Add(this, &MainScene::OnTouchLayerDragBegin);
  ccTouchLayer_UGUIEvent->onEndDrag.Add(this, &MainScene::OnTouchLayerDragEnd);
  ccTouchLayer_UGUIEvent->onDrag.Add(this, &MainScene::OnTouchLayerDraging);
}

void MainScene::OnTouchLayerDragBegin(const PointerEvent& event) {
  lastTouchPos = event.position;
  Tweens::Kill(*ccGameInter);
  // A finger that lands on a village still settling holds it where it is.
  originScenePosX = ccGameInter->transform.anchoredPosition.x;
}

void MainScene::OnTouchLayerDraging(const PointerEvent& event) {
  // Each step adds to the last target, not to where the tween has got to, so that the village keeps up
  // with the finger however often the pointer reports; and in canvas units, so that it keeps under it.
  const float unitsPerPixel = transform().rect().size().x / static_cast<float>(Screen::width());
  // With a canvas 750 units wide on a 1500-pixel screen, a 40-pixel drag gives 20 units, and a
  // 300-pixel one gives 150, cut to 80. lastTouchPos still takes the full movement, so the part
  // cut off is not caught up later.
  const float step =
      std::clamp((event.position.x - lastTouchPos.x) * unitsPerPixel, -kLongestPanStep, kLongestPanStep);
  // The target stops at the edge instead of running on past it, so a finger that turns back moves
  // the village at once.
  originScenePosX = std::clamp(originScenePosX + step, -moveRange, moveRange);
  Tweens::Kill(*ccGameInter);
  Tweens::AnchorPosX(*ccGameInter, originScenePosX, kPanSeconds);
  lastTouchPos = event.position;
}

}  // namespace jv
