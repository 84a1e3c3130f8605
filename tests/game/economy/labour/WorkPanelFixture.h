#pragma once

#include <string>
#include <vector>

#include "tests/support/TouchTest.h"

namespace jv {

// The labour panel over the real village, played by touch, with tables of the test's own: five food a minute
// up to 100, a bonus of 125%, and 7, 20, 100 jade for discs, 30, 60, 400 for tubes and 10 food for bowls.
class WorkPanelFixture : public TouchTest {
 protected:
  // The fields of the save, as JSON without its braces, and the faces that the spins will show.
  void Open(const std::string& save, const std::vector<std::string>& spins = {});
  // Holds the start button until auto-spin is on, and lets go.
  void StartAutoSpin();
  // Each runs frames until it is so, and answers how many seconds that took.
  double RunUntilInputOff();
  double RunUntilPaid();

  // The nodes are the panel's.
  static Node& Find(const std::string& name);
  static std::string TextOf(const std::string& name);
  static bool InputIsOn();

  // The labour events as "ID Income", and the heavy haptic pulses as "pulse".
  static inline std::vector<std::string> sReports;
};

}  // namespace jv
