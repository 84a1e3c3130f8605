#include "engine/render/Preloader.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<Preloader> kType("Preloader");

std::vector<std::string> Names(const Field& list) {
  std::vector<std::string> names;
  for (const Field& item : list.Items()) names.push_back(item.As<std::string>());
  return names;
}

}  // namespace

void Preloader::Read(ComponentFields& fields) {
  if (const Field list = fields["atlases"]; list.exists()) atlases = Names(list);
  if (const Field list = fields["textures"]; list.exists()) textures = Names(list);
}

void Preloader::OnFrame() {
  // The first frame is the one that a player waits for.
  if (std::exchange(mFirstFrame, false)) return;
  const std::size_t next = mNext++;
  if (next < atlases.size()) {
    mHeld.push_back(Resources::Load<SpriteAtlas>(atlases[next]));
  } else if (next - atlases.size() < textures.size()) {
    mHeld.push_back(Resources::Load<Texture>(textures[next - atlases.size()]));
  }
}

}  // namespace jv
