/*
 * Sets up the story scene, drives its page state machine each frame and hands taps to the pages
 * through onClick. A page that is entered fetches this scene from the machine and then calls back
 * into it, mainly for the blur. Read has to come before OnCreate, because the blur writes to the
 * material that Read makes.
 */
#include "game/core/story/StoryScene.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/RawImage.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/ui/EventTriggerListener.h"
#include "game/core/config/LocalizedTexts.h"

namespace jv {
namespace {

const ComponentType<StoryScene> kType("StoryScene");

constexpr const char* kMusic = "1001";
constexpr float kMusicFadeSeconds = 1;
constexpr const char* kBlurTween = "BackMat";
constexpr float kFullBlur = 30;
constexpr float kBlurSeconds = 0.5f;

}  // namespace

void StoryScene::Read(ComponentFields& fields) {
  std::vector<Ref<RawImage>> backgrounds;
  fields.Read("backMat", backgrounds);
  // One material is shared by all the backgrounds, so a single SetFloat blurs them together.
  backMat = std::make_shared<Material>();
  for (const Ref<RawImage>& background : backgrounds) background->material = backMat;
}

void StoryScene::OnCreate() {
  SceneBase::OnCreate();
  AtTextLocalization(node());
  SampleSound2D::PlayBackground(kMusic, kMusicFadeSeconds, kMusicFadeSeconds);
  GaussianBack(false);
  InitLietFSM();
  EventTriggerListener::Get(*ccsize).onClick.Add(this, &StoryScene::OnClickScene);
}

void StoryScene::OnFrame() {
  mLiteFSM->Update(Time::deltaTime());
  // Calls the page directly, past onClick and its waiting time. SkipState ignores the key unless
  // page02 is current.
  if (Keyboard::WentDown('a')) page02State->SkipState();
}

void StoryScene::InitLietFSM() {
  mLiteFSM = std::make_unique<Kw::LiteFSM>();
  // Must precede SetNextState, since a page looks up "scene" as it is entered.
  mLiteFSM->SetGameObjParam("scene", node());
  mLiteFSM->Add("page01", page01State);
  mLiteFSM->Add("page02", page02State);
  mLiteFSM->Add("page03", page03State);
  mLiteFSM->Add("page04", page04State);
  mLiteFSM->SetNextState("page01");
}

void StoryScene::OnClickScene() {
  if (!canClick) return;
  onClick();
  // With the default of 0.5, a tap at 2.0 seconds shuts out others until about 2.5.
  canClick = false;
  Invoke("ResetClickCDTime", clickCDTime, [this] { ResetClickCDTime(); });
}

void StoryScene::GaussianBack(bool on) {
  // A blur still growing would otherwise overwrite the 0 set below, or compete with the new tween.
  // The growth is linear, so the size is 15 after a quarter of a second.
  Tweens::KillId(kBlurTween);
  const auto blur = [this](float size) { backMat->SetFloat("_Size", size); };
  if (on) {
    Tweens::Value(this, 0, kFullBlur, kBlurSeconds, blur).SetEase(Ease::Linear).SetId(kBlurTween);
  } else {
    blur(0);
  }
}

}  // namespace jv
