/*
 * Runs named states one at a time. SetNextState only stores a name, and the next Update spends its
 * whole call on the change: exit the old state, then enter the new one. Later calls tick the
 * current state until another name is stored.
 */
#include "framework/timing/LiteFSM.h"

#include "engine/core/Log.h"

namespace jv::Kw {

void LiteFSMState::OnNotifyUpdate() {
  ++LoopTimes;
  if (OnUpdate) OnUpdate(*this);
}

void LiteFSMState::OnNotifyEnter() {
  LoopTimes = 0;
  if (OnEnter) OnEnter(*this);
}

void LiteFSMState::OnNotifyExit() {
  if (OnExit) OnExit(*this);
}

LiteFSMState& LiteFSM::Add(const std::string& name, std::shared_ptr<LiteFSMState> state) {
  state->Name = name;
  state->Performer = this;
  if (!mStates.emplace(name, state).second) {
    throw std::invalid_argument(
        fmt::format("The machine already has a state {}; give each its own name", name));
  }
  return *state;
}

LiteFSMState& LiteFSM::Add(const std::string& name, LiteFSMState::Handler onEnter,
                           LiteFSMState::Handler onUpdate, LiteFSMState::Handler onExit) {
  // The name is claimed first, so a taken name throws before any handler is moved.
  LiteFSMState& state = Add(name, std::make_shared<LiteFSMState>());
  state.OnEnter = std::move(onEnter);
  state.OnUpdate = std::move(onUpdate);
  state.OnExit = std::move(onExit);
  return state;
}

void LiteFSM::Clear() {
  mCurState = nullptr;
  mStates.clear();
}

void LiteFSM::SetNextState(const std::string& name) {
  if (StateLocked) return;
  // The copy keeps the state alive until its exit has returned, even if that callback clears the
  // machine.
  const auto current = mCurState;
  if (current && current->Name == name) {
    mNextState = kNoState;
    return;
  }
  mNextState = name;
  if (current && name == kNoState) {
    current->OnNotifyExit();
    mCurState = nullptr;
  }
}

void LiteFSM::Update(float deltaTime) {
  if (mNextState != kNoState) return EnterNextState();
  if (const auto current = mCurState) {
    current->DeltaTime = deltaTime;
    // Both times are set before the callback: the first tick after entry, with a deltaTime of
    // 0.02, sees TickTime 0.02 and LoopTimes 1.
    current->TickTime += deltaTime;
    current->OnNotifyUpdate();
  }
}

void LiteFSM::EnterNextState() {
  const auto next = Get(mStates, mNextState, {});
  if (!next) {
    Log::Error("The machine has no state {}; add it before requesting it", mNextState);
    mNextState = kNoState;
    return;
  }
  const auto previous = mCurState;
  next->LastState = previous ? previous->Name : kNoState;
  next->TickTime = 0;
  if (previous) previous->OnNotifyExit();
  // Cleared between exit and enter, so a request made by the old state's exit is dropped, while
  // one made by the new state's enter waits for the next Update.
  mNextState = kNoState;
  mCurState = next;
  next->OnNotifyEnter();
}

}  // namespace jv::Kw
