#pragma once

#include <string>

namespace jv {

struct CommonConfigTemplate;

// How food comes back with time. Instants are zero-year seconds, and `clock` is that of the last
// regeneration.
struct FoodClock {
  // What the whole periods since the last regeneration have earned.
  struct Accrual {
    // Negative if the device's time was set back.
    double periods = 0;
    // Never more than the cap.
    int food = 0;
    // The instant to count on from, which keeps the part of a period that has already passed.
    double clock = 0;
  };

  static FoodClock From(const CommonConfigTemplate& config);

  Accrual AccruedSince(double clock, double now) const;
  // Until the period ends; negative once it is overdue.
  double SecondsLeft(double clock, double now) const;
  // How much of this regenerated food fits under the cap.
  int Capped(int stock, int food) const;
  // How full the food bar is, from 0 to 1.
  float Fullness(int stock) const;

  float minutesUnit = 1;
  int addFoodCountUnit = 0;
  int autoFoodMax = 1;
};

// Whole seconds as "1:05".
std::string CountdownText(double seconds);

}  // namespace jv
