#pragma once

#include <map>
#include <string>

#include "engine/render/DrawList.h"
#include "tests/playtest/driver/monkey/Ledger.h"

namespace jv {

class PopupPanel;

// What must hold however the game is played. From its creation it follows every frame that the player runs,
// and throws out of the first one that is wrong.
class Invariants : public Tracked {
 public:
  Invariants();

  // Builds the frame's draw list, so that a fault in drawing shows too.
  void Draw();
  // When the game has lost focus or has quit, and may never run again.
  void CheckOnLeaving() const { mLedger.InsistOnArrival(); }
  // When every popup has been closed and the last effect is over.
  void CheckAtRest();

  // How far the play got, as in "spins=12 steps=3 BuildPanel=4".
  std::string Reach() const;

 private:
  void CheckFrame();
  void CheckPopups();

  Ledger mLedger;
  double mInputLastOn;
  // The open popups, and how many of each kind have been seen.
  std::vector<Ref<PopupPanel>> mPopups;
  std::map<std::string, int> mPopupsSeen;
  bool mPopupOpened = true;
  DrawList mDrawList;
};

}  // namespace jv
