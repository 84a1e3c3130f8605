#include "game/core/RewardInFlight.h"

#include <utility>

#include "engine/scene/Node.h"

namespace jv {

std::function<void()> RewardInFlight::Carry(Node& effect, std::function<void()> credit) {
  const Ref<RewardInFlight> reward = effect.AddComponent<RewardInFlight>();
  reward->mCredit = std::move(credit);
  return [reward] {
    if (reward) reward->Credit();
  };
}

// A phone may end a game in the background without another word.
void RewardInFlight::OnFocus(bool focused) {
  if (!focused) Credit();
}

void RewardInFlight::OnQuit() { Credit(); }

void RewardInFlight::OnDestroy() { Credit(); }

void RewardInFlight::Credit() {
  if (const auto credit = std::exchange(mCredit, nullptr)) credit();
}

}  // namespace jv
