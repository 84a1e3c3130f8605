#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace jv {

// Loads what scenes and panels need ahead of them, and holds it for as long as it lives: textures
// (the fields `pictures` and `sprites`), so that they are decoded and on the GPU (uploaded within a budget a
// frame, see Texture) by the time they are drawn, and
// the atlases' descriptions, layouts, skeletons and sounds that the frame that shows them would otherwise
// read and parse. It starts after the first frame, and loads one entry a frame, so that neither waits for it:
// the textures first, in the order listed, so that what is shown first reaches the GPU first, then the
// descriptions, the layouts, the skeletons and the sounds. It makes the glyph atlas first, so that the first
// text drawn does not upload it to the GPU whole, opens the typeface, and has the driver prepare to draw
// plain colours. Put it on a node that outlives the scene, as a splash's must. What it holds stays in memory,
// so list the textures of what stands all along, such as the village: a panel's load in time while it waits
// to show, and go when it closes.
//
//     "Preloader": {"pictures": ["UI/game", "village/map"], "atlases": ["UI/Tech"],
//                   "layouts": ["scenes/MainScene"], "skeletons": ["village/clouds"],
//                   "sounds": ["audio/village"]}
class Preloader : public Component {
 public:
  // Resource paths, as Resources takes them: each an atlas with all its pages where there is one of that
  // name, or a texture, such as one page of an atlas, "UI/game-0", which comes with its atlas's description.
  std::vector<std::string> pictures;
  // Sprites, as Sprite::Load takes them, each of which brings its page: for what a scene shows that its
  // template alone does not tell, such as a building's stage, which the save decides. The program adds them
  // before the preloader's first frame.
  std::vector<std::string> sprites;
  // Sprite atlases' descriptions alone, as "UI/Tech": for panels whose pages load as they are built, since
  // reading the description took 0.4 ms of the frame that opened the panel.
  std::vector<std::string> atlases;
  // Scenes and templates, as "scenes/NAME" or "prefabs/PATH".
  std::vector<std::string> layouts;
  // Skeletons' descriptions, as "village/clouds" for skeletons/village/clouds.json, which hold no page: the
  // village's, and a panel's, which took 0.2 ms of the frame that opened the labour panel.
  std::vector<std::string> skeletons;
  // Sound clips, as "audio/NAME".
  std::vector<std::string> sounds;

  void Read(ComponentFields& fields) override;
  void OnFrame() override;

 private:
  std::shared_ptr<const void> Load(std::size_t entry) const;

  std::vector<std::shared_ptr<const void>> mHeld;
  std::size_t mNext = 0;
  bool mFirstFrame = true;
};

}  // namespace jv
