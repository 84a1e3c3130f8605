#include "engine/render/Preloader.h"

#include <utility>

#include "engine/assets/PackagedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/GlyphAtlas.h"

namespace jv {
namespace {

const ComponentType<Preloader> kType("Preloader");

}  // namespace

void Preloader::Read(ComponentFields& fields) {
  if (const Field list = fields["pictures"]; list.exists()) {
    for (const Field& item : list.Items()) pictures.push_back(item.As<std::string>());
  }
}

void Preloader::OnFrame() {
  // The first frame is the one that a player waits for.
  if (std::exchange(mFirstFrame, false)) return;
  // The first text drawn would otherwise send the whole glyph atlas to the card in one frame.
  if (mNext == 0) GlyphAtlas::texture();
  if (mNext == pictures.size()) return;
  const std::string& path = pictures[mNext++];
  if (PackagedAssets::Exists("textures/" + path + ".atlas.json")) {
    mHeld.push_back(Resources::Load<SpriteAtlas>(path));
  } else {
    mHeld.push_back(Resources::Load<Texture>(path));
  }
}

}  // namespace jv
