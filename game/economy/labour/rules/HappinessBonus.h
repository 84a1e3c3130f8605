#pragma once

namespace jv {

// What happiness adds to the jade that labour pays. The arithmetic is in single precision and cuts fractions
// off, so a few weights fall short of their round figure: 500 gives 104 per cent.
struct HappinessBonus {
  float happinessAddRate() const { return 1 + static_cast<float>(weight) / 10000; }
  int AppliedTo(int jade) const { return static_cast<int>(static_cast<float>(jade) * happinessAddRate()); }
  int percent() const { return AppliedTo(100); }

  // In ten-thousandths.
  int weight = 0;
};

// The bonus of the ladder's last row that this much happiness reaches.
HappinessBonus GetHappinessLevelAddRate(int happiness);

}  // namespace jv
