#pragma once

#include "engine/scene/Component.h"

namespace jv {

// Measures how long the game is played, counting only time with focus. It saves the total, and reports the
// slice through the facade on its node, every 30 seconds, when focus is lost and at quit.
class OnlineTime : public Component {
 public:
  static constexpr int minRequestInterval = 30;

  // In seconds, including the slice that is not recorded yet.
  float TotalOnlineTime() const { return mTotalOnlineTime + Slice(); }
  void SetTotalOnlineTime(float seconds);
  void TrackOnlineTime();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;
  void OnQuit() override { TrackOnlineTime(); }
  void OnTick();
  float Slice() const;

  float mTotalOnlineTime = 0;
  double mLastRecordTime = 0;
  bool mCounting = false;
};

}  // namespace jv
