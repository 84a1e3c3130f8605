#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace jv::Kw {

class LiteFSM;

// Stands for "no state" wherever a state's name is expected.
inline constexpr const char* kNoState = "None";

// A state of a LiteFSM: either give it the three callbacks, or override the notifications and call the base.
class LiteFSMState {
 public:
  using Handler = std::function<void(LiteFSMState&)>;

  virtual ~LiteFSMState() = default;

  virtual void OnNotifyUpdate();
  virtual void OnNotifyEnter();
  virtual void OnNotifyExit();

  std::string Name = kNoState;
  // The state that was current when this one was entered.
  std::string LastState = kNoState;
  // Seconds and ticks since it was entered, and the length of the latest tick.
  float TickTime = 0;
  int LoopTimes = 0;
  float DeltaTime = 0;
  LiteFSM* Performer = nullptr;
  Handler OnUpdate;
  Handler OnEnter;
  Handler OnExit;
};

// A state machine whose states have names. A transition is requested at any time and made by the next Update,
// which then ticks no state. The states share named parameters; each type has names of its own.
class LiteFSM {
 public:
  LiteFSM() = default;
  LiteFSM(const LiteFSM&) = delete;
  LiteFSM& operator=(const LiteFSM&) = delete;

  // Both throw if the name is taken.
  LiteFSMState& Add(const std::string& name, std::shared_ptr<LiteFSMState> state);
  LiteFSMState& Add(const std::string& name, LiteFSMState::Handler onEnter, LiteFSMState::Handler onUpdate,
                    LiteFSMState::Handler onExit);
  // Forgets every state, without running the current one's exit. The request and the parameters stay.
  void Clear();

  LiteFSMState* CurState() const { return mCurState.get(); }
  const std::string& NextState() const { return mNextState; }
  // The current state's name cancels the pending request, and "None" leaves the current state at once.
  void SetNextState(const std::string& name);
  void Update(float deltaTime);

  // While it is set, requests are ignored.
  bool StateLocked = false;

  int SetIntParam(const std::string& name, int value) { return mIntParams[name] = value; }
  float SetFloatParam(const std::string& name, float value) { return mFloatParams[name] = value; }
  std::int64_t SetLongParam(const std::string& name, std::int64_t value) { return mLongParams[name] = value; }
  bool SetBoolParam(const std::string& name, bool value) { return mBoolParams[name] = value; }
  std::string SetStringParam(const std::string& name, const std::string& value) {
    return mStringParams[name] = value;
  }
  Vec3 SetVec3Param(const std::string& name, Vec3 value) { return mVec3Params[name] = value; }
  Ref<Node> SetGameObjParam(const std::string& name, Ref<Node> value) {
    return mGameObjectParams[name] = value;
  }

  int GetIntParam(const std::string& name, int absent) const { return Get(mIntParams, name, absent); }
  float GetFloatParam(const std::string& name, float absent) const { return Get(mFloatParams, name, absent); }
  std::int64_t GetLongParam(const std::string& name, std::int64_t absent) const {
    return Get(mLongParams, name, absent);
  }
  bool GetBoolParam(const std::string& name, bool absent) const { return Get(mBoolParams, name, absent); }
  std::string GetStringParam(const std::string& name, const std::string& absent) const {
    return Get(mStringParams, name, absent);
  }
  Vec3 GetVec3Param(const std::string& name, Vec3 absent = Vec3(0)) const {
    return Get(mVec3Params, name, absent);
  }
  Ref<Node> GetGameObjParam(const std::string& name, Ref<Node> absent = nullptr) const {
    return Get(mGameObjectParams, name, absent);
  }

 private:
  template <class T>
  using Named = std::map<std::string, T>;

  template <class T>
  static T Get(const Named<T>& values, const std::string& name, const T& absent) {
    const auto found = values.find(name);
    return found == values.end() ? absent : found->second;
  }

  void EnterNextState();

  // Shared, so that a state outlives a Clear made from inside its own callback.
  Named<std::shared_ptr<LiteFSMState>> mStates;
  std::shared_ptr<LiteFSMState> mCurState;
  std::string mNextState = kNoState;
  Named<int> mIntParams;
  Named<float> mFloatParams;
  Named<std::int64_t> mLongParams;
  Named<bool> mBoolParams;
  Named<std::string> mStringParams;
  Named<Vec3> mVec3Params;
  Named<Ref<Node>> mGameObjectParams;
};

}  // namespace jv::Kw
