#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/labour/rules/Draw.h"

namespace jv {

class LuckyDraw;

// The three reels as one: it draws a spin's faces and turns the reels to them. A template names the reels in
// `rotaryLisy`, in order. The one with `needSlow` reports the end of the spin, so it must land last.
class SlotMachine : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnCreate() override;

  // Draws the next faces. The counters are stored, and left for the spend of the food to save.
  void Draw();
  // Starts the reels one after another, and calls back when they have stopped on the drawn faces.
  void ControlLuckyDraw(Callback landed);
  // Stops the reels' sound, and calls nobody when they land.
  void Abandon();
  // Lights or dims the win frames of a triple. Lighting calls back when they have played, or at once if the
  // faces are no triple.
  void PlayLightSpine(bool play, const Callback& done = {});

  const Faces& faces() const { return preinstallList; }
  bool resultSame() const { return IsTriple(preinstallList); }

 private:
  std::vector<Ref<LuckyDraw>> rotaryLisy;
  Faces preinstallList{};
  DrawWeights mWeights;
};

}  // namespace jv
