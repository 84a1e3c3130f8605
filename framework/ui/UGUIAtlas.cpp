/*
 * Loads an atlas on the first request for it and stores each lookup by name, misses included, so a
 * repeated name skips the atlas.
 */
#include "framework/ui/UGUIAtlas.h"

#include <array>

#include "engine/assets/Resources.h"
#include "engine/core/Immortal.h"

namespace jv {

SpritePtr UGUIAtlas::GetSprite(AtlasType type, const std::string& name) {
  // Indexed by the value of AtlasType, so both must keep the same order.
  constexpr std::array kResources{"UI/game", "UI/Build", "UI/Tech"};
  auto& atlas = Immortal<std::map<AtlasType, SpriteAtlasInfo>>();
  SpriteAtlasInfo& info = atlas[type];
  if (!info.spriteAtlas)
    info.spriteAtlas = Resources::Load<SpriteAtlas>(kResources.at(static_cast<std::size_t>(type)));
  const auto found = info.sprites.find(name);
  return found != info.sprites.end() ? found->second : info.sprites[name] = info.spriteAtlas->GetSprite(name);
}

}  // namespace jv
