/*
 * Raises one village building to the stage of a level and turns pointer input into tap and drag
 * events. Build serves both the first appearance and later steps; either way it ends in Grow,
 * whose completion schedules the callback and sends off the happiness. mCreditHappiness links
 * EarnHappiness to that completion, so a reward can be earned well before the building has risen.
 * The new level must be stored before Build is called for a step, because PlayParticleSystem goes
 * by the stored one.
 */
#include "game/economy/buildings/BuildData.h"

#include <utility>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "framework/audio/SampleSound2D.h"
#include "framework/timing/Schedule.h"
#include "framework/ui/EventTriggerListener.h"
#include "game/core/GameManager.h"
#include "game/core/OwedReward.h"
#include "game/core/RewardInFlight.h"
#include "game/core/ui/SkeletalEffects.h"

namespace jv {
namespace {

// Stages are counted from here: level 2 shows buildList[0], and level 6 shows buildList[4].
constexpr int kFirstBuiltLevel = GameManager::kUnbuiltLevel + 1;
constexpr int kFirstLevelWithParticles = 5;

// In seconds. They fit the build effect, whose dust parts while the building grows.
constexpr float kShrinkDelay = 0.8f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kRegrowDelay = 0.3f;
constexpr float kRegrowSoundDelay = 0.5f;
// Equals the way through the shrink: 0.8 of delay, 0.5 of shrinking and 0.3 of pause also make
// 1.6, so a building begins to grow at the same point of the effect whether or not it had a stage
// before.
constexpr float kFirstGrowDelay = 1.6f;
constexpr float kFirstGrowSoundDelay = 2.1f;
constexpr float kGrowSeconds = 0.8f;
constexpr float kCallbackDelay = 0.5f;

void PlayRisingSound(float delay) { SampleSound2D::PlayEffect("2003", false, delay, 1); }

}  // namespace

BuildData::BuildData(Node& building) : gameObject(building) {
  EventTriggerListener& listener = EventTriggerListener::Get(building);
  listener.OnClick.Add(this, &BuildData::OnClickGameInBuild);
  listener.OnDragging.Add(this, &BuildData::OnDragGameInBuild);
  listener.OnBeginDragging.Add(this, &BuildData::OnDragBeginGameInBuild);
  listener.OnDown.Add(this, &BuildData::OnTouchBeginGameInBuild);

  // The order of the nodes decides which level shows which stage, and the list has to be complete
  // before Build below picks from it.
  for (const auto& child : building.children()) {
    if (child->name.starts_with("buildSpine")) continue;
    buildList.emplace_back(*child);
    child->SetActive(false);
  }
  // An unbuilt building stays at this scale, because Build returns at once for its level. Its
  // first step can therefore grow from zero without a shrink.
  building.transform.localScale = Vec3(0);
  Build(level(), nullptr, true, 0);
}

int BuildData::level() const { return GameManager::GetBuildLevel(gameObject.name); }

void BuildData::Build(int level, Callback callback, bool isInit, int happinessCount) {
  // The callback is not called on this path, so a caller that waits for it has to pass a built
  // level.
  if (level < kFirstBuiltLevel) return;
  if (level - kFirstBuiltLevel >= std::ssize(buildList)) {
    throw std::logic_error(gameObject.Describe() + " has too few stages; give it five children");
  }
  if (!isInit) {
    EarnHappiness(happinessCount);
    PlayBuildEffect();
  }
  if (!curItem) {
    ShowStage(level);
    Grow(isInit ? 0 : kFirstGrowDelay, std::move(callback), !isInit);
    if (!isInit) PlayRisingSound(kFirstGrowSoundDelay);
    return;
  }
  // The stage is swapped when the scale has reached zero, where the change cannot be seen. The
  // delays of the sound and of the regrowth count from that moment.
  Tweens::Scale(gameObject, 0, kShrinkSeconds)
      .SetDelay(kShrinkDelay)
      .SetEase(Ease::InBack)
      .SetOwner(this)
      .OnComplete([this, level, callback = std::move(callback)] {
        ShowStage(level);
        PlayRisingSound(kRegrowSoundDelay);
        Grow(kRegrowDelay, callback, true);
      });
}

void BuildData::EarnHappiness(int happinessCount) {
  // A sale calls this when it is paid, and Build calls it again when the building rises. The
  // second call finds the credit in place and owes nothing more.
  if (mCreditHappiness) return;
  mCreditHappiness =
      RewardInFlight::Carry(gameObject, OwedReward::Owe(OwedReward::Resource::Happiness, happinessCount));
}

void BuildData::PlayParticleSystem() {
  if (!curItem || !gameObject.name.starts_with("Build01") || level() < kFirstLevelWithParticles) return;
  for (ParticleSystem* system : curItem->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void BuildData::ShowStage(int level) {
  if (curItem) curItem->SetActive(false);
  curItem = buildList[static_cast<std::size_t>(level - kFirstBuiltLevel)];
  curItem->SetActive(true);
}

void BuildData::Grow(float delay, Callback callback, bool carriesHappiness) {
  Tweens::Scale(gameObject, 1, kGrowSeconds)
      .SetDelay(delay)
      .SetEase(Ease::InOutElastic)
      .SetOwner(this)
      .OnComplete([this, callback = std::move(callback), carriesHappiness] {
        // First, because the callback gives the player's input back, whatever becomes of the effects.
        const auto callBack = [callback](float) { callback(); };
        if (callback) Schedule::ScheduleOnce(gameObject, callBack, kCallbackDelay);
        PlayParticleSystem();
        if (!carriesHappiness) return;
        // Emptied as the happiness sets off, so that the next step can earn its own; a credit left
        // here would make EarnHappiness return early.
        if (Callback credit = std::exchange(mCreditHappiness, nullptr)) {
          GameManager::FlyHappinessFrom(gameObject, std::move(credit));
        }
      });
}

void BuildData::PlayBuildEffect() {
  // For Build01 this looks for a sibling named Build01Spine. Without one the step goes on with no
  // effect.
  if (Node* site = gameObject.parent()->FindChild(gameObject.name + "Spine")) {
    CreateSkeletalEffect("build/buildSpine", *site);
  }
}

// Each press begins as a possible tap. A drag sets the flag until the next press, so a click that
// follows the drag still plays its sound but does not raise onClickBuild.
void BuildData::OnTouchBeginGameInBuild(Node&, const PointerEvent&) { isDrag = false; }

void BuildData::OnClickGameInBuild(Node&, const PointerEvent& event) {
  SampleSound2D::PlayEffect("2001");
  if (!isDrag) onClickBuild(*this, event);
}

void BuildData::OnDragBeginGameInBuild(Node&, const PointerEvent& event) { onDragBeginBuild(*this, event); }

void BuildData::OnDragGameInBuild(Node&, const PointerEvent& event) {
  isDrag = true;
  onDragBuild(*this, event);
}

}  // namespace jv
