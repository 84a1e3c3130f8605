#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace jv {

// Loads pictures ahead of the scenes and panels that show them, and holds them for as long as it lives, so
// that they are decoded and on the graphics card (a strip a frame, see Texture) by the time they are drawn.
// It starts after the first frame, and loads one entry a frame, so that neither waits for it. Put it on a
// node that outlives the scene, as a splash's must.
//
//     "Preloader": {"atlases": ["UI/game"], "textures": ["village/map"]}
class Preloader : public Component {
 public:
  // Resource paths, as Resources takes them.
  std::vector<std::string> atlases;
  std::vector<std::string> textures;

  void Read(ComponentFields& fields) override;
  void OnFrame() override;

 private:
  std::vector<std::shared_ptr<const void>> mHeld;
  std::size_t mNext = 0;
  bool mFirstFrame = true;
};

}  // namespace jv
