/*
 * Starts the game up around one application object. The component registered here, or Instance()
 * when no object exists yet, builds the implementation that sAttach points to; its OnCreate stores
 * _instance and then runs StartUp, which hooks the game into the framework, initialises
 * GameManager and arranges to leave the splash. Changes of focus go to UpdateReminders.
 */
#include "game/core/GameApplication.h"

#include <algorithm>
#include <iterator>

#include "engine/host/Engine.h"
#include "engine/host/SystemLanguage.h"
#include "engine/input/Pointer.h"
#include "engine/render/Preloader.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/video/VideoPlayer.h"
#include "framework/app/KwApplicationStandaloneImp.h"
#include "framework/timing/Schedule.h"
#include "framework/ui/CustomButton.h"
#include "game/core/GameManager.h"
#include "game/core/config/Sound2DKey2AudioProxy.h"
#include "game/core/config/Tables.h"
#include "game/economy/buildings/BuildRules.h"
#include "game/panels/store/Packs.h"

namespace jv {
namespace {

constexpr const char* kFirstSceneKey = "FirstScene";
constexpr int kFramesPerSecond = 60;

std::string ConvertLanguage(const std::string& language) {
  return SystemLanguage::name() == "ChineseTraditional" ? "chinesetraditional" : language;
}

void PassOnHaptic(CustomButton::Haptic haptic) {
  using Type = KwApplication::TapticImpactType;
  GameApplication::Instance().TapticImpact(haptic == CustomButton::Haptic::Light ? Type::Light
                                                                                 : Type::Medium);
}

void LeaveSplash() {
  // Read before the flag is set: 0 leads to StoryScene, while later launches read 1 and get
  // StartupScene. As the flag is written only on leaving, a run that ends during the splash does
  // not use up the story.
  const bool firstLaunch = Preferences::GetInt(kFirstSceneKey) == 0;
  Preferences::SetInt(kFirstSceneKey, 1);
  World::LoadScene(firstLaunch ? "StoryScene" : GameApplication::StartupScene);
}

// An object that was created outside the first scene finds no splash, and leaves the scenes alone.
void ScheduleFirstSceneChange(Node& application) {
  const Node* splash = World::Find("SplashNode");
  if (!splash || GameApplication::StartupScene.empty()) return;
  const VideoPlayer* video = splash->GetComponentInChildren<VideoPlayer>();
  const auto leave = [](float) { LeaveSplash(); };
  Schedule::ScheduleOnce(application, leave, video ? video->length() : 0);
}

}  // namespace

Component& (*GameApplication::sAttach)(Node&) = &Attach<KwApplicationStandaloneImp>;

const bool GameApplication::sRegistered = [] {
  // The lambda reads sAttach when a node is built, not at registration, so a StandOn call made
  // before the first scene loads still takes effect.
  ComponentRegistry::Add("GameApplication", [](Node& node) -> Component& { return sAttach(node); });
  return true;
}();

KwApplication& GameApplication::Instance() {
  // Relies on OnCreate having set _instance by the time Create returns.
  if (!_instance) Node::Create(sAttach(World::CreateNode("")));
  return *_instance;
}

void GameApplication::StartUp() {
  ConfigManager::onLanguageConvert = ConvertLanguage;
  Engine::targetFrameRate = kFramesPerSecond;
  SampleSound2D::OnKey2Audio = &Sound2DKey2AudioProxy::OnKey2Audio;
  SampleSound2D::OnKey2AudioNoParam = &Sound2DKey2AudioProxy::OnKey2AudioNoParam;
  CustomButton::onHaptic.Add(_instance, PassOnHaptic);
  _instance->Login();
  Pointer::multiTouchEnabled = false;
  _instance->RegisterLocalNotification();
  GameManager::Init();
  // Comes after Init, so that a purchase delivered from here on meets the loaded configuration and
  // the mended save.
  _instance->IapAwaitUnfinished(DeliverUnfinishedPurchase);
  ScheduleFirstSceneChange(_instance->node());
  // The splash's list cannot name the village's stages, which the save decides.
  if (Preloader* preloader = _instance->node().GetComponent<Preloader>()) {
    std::ranges::copy(ShownStageSprites(), std::back_inserter(preloader->sprites));
  }
  GameManager::TarnDataCreateRole();
  GameManager::Track("UEvent_Login");
}

void GameApplication::UpdateReminders(bool focused) {
  // Cleared on every change of focus, so that reminders do not pile up over repeated switches and
  // none stays set while the player is in the game.
  _instance->ClearAllLocalNotifications();
  if (focused) return;
  _instance->AddCommonLocalNotifications(MessageTemplate::Require("notify:nextday").text,
                                         MessageTemplate::Require("notify:thirdday").text,
                                         MessageTemplate::Require("notify:fourthday").text);
}

}  // namespace jv
