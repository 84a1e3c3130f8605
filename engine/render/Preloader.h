#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace jv {

// Loads pictures ahead of the scenes and panels that show them, and holds them for as long as it lives, so
// that they are decoded and on the graphics card (a strip a frame, see Texture) by the time they are drawn.
// It starts after the first frame, and loads one entry a frame, so that neither waits for it; they reach the
// card in the order listed, so what is shown first comes first. It makes the glyph atlas first, so that the
// first text drawn does not send it to the card whole. Put it on a node that outlives the scene, as a
// splash's must.
//
//     "Preloader": {"pictures": ["UI/game", "village/map"]}
class Preloader : public Component {
 public:
  // Resource paths, as Resources takes them: each an atlas where there is one of that name, or a texture.
  std::vector<std::string> pictures;

  void Read(ComponentFields& fields) override;
  void OnFrame() override;

 private:
  std::vector<std::shared_ptr<const void>> mHeld;
  std::size_t mNext = 0;
  bool mFirstFrame = true;
};

}  // namespace jv
