#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace jv {

// The sprites of the three atlases, by name. An atlas that has been asked once stays loaded.
class UGUIAtlas {
 public:
  enum class AtlasType { game, Build, Tech };

  // None if the atlas lacks the name.
  static SpritePtr GetSprite(AtlasType type, const std::string& name);

 private:
  struct SpriteAtlasInfo {
    std::shared_ptr<SpriteAtlas> spriteAtlas;
    std::map<std::string, SpritePtr> sprites;
  };
};

}  // namespace jv
