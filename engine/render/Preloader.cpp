/*
 * Loads listed resources one a frame and holds them by shared pointers. The six lists are treated
 * as one long row with a single counter as the position in it, which Load turns back into a list
 * and an entry. Load must walk the lists in the order that OnFrame counts them. An entry added to
 * a list that the counter has already passed would shift the later ones, so the lists should be
 * complete before loading begins.
 */
#include "engine/render/Preloader.h"

#include <utility>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/PackagedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace jv {
namespace {

const ComponentType<Preloader> kType("Preloader");

void ReadList(ComponentFields& fields, const char* name, std::vector<std::string>& list) {
  if (const Field items = fields[name]; items.exists()) {
    // Items are added to the end, so paths that the program put in earlier stay.
    for (const Field& item : items.Items()) list.push_back(item.As<std::string>());
  }
}

}  // namespace

void Preloader::Read(ComponentFields& fields) {
  ReadList(fields, "pictures", pictures);
  ReadList(fields, "sprites", sprites);
  ReadList(fields, "atlases", atlases);
  ReadList(fields, "layouts", layouts);
  ReadList(fields, "skeletons", skeletons);
  ReadList(fields, "sounds", sounds);
}

void Preloader::OnFrame() {
  // The first frame is the one that a player waits for.
  if (std::exchange(mFirstFrame, false)) return;
  // This happens in the same frame as the first entry, just before it.
  if (mNext == 0) {
    // The first text drawn would otherwise upload the whole glyph atlas to the GPU in one frame, and open the
    // typeface's two weights.
    GlyphAtlas::texture();
    Font::Get(false);
    Font::Get(true);
    Renderer::PrepareForPlainColours();
  }
  if (mNext ==
      pictures.size() + sprites.size() + atlases.size() + layouts.size() + skeletons.size() + sounds.size())
    return;
  // The counter moves on before Load runs, so an entry that throws is passed over and not tried
  // again in the next frame.
  mHeld.push_back(Load(mNext++));
}

std::shared_ptr<const void> Preloader::Load(std::size_t entry) const {
  if (entry < pictures.size()) {
    const std::string& path = pictures[entry];
    const auto isAtlas = [](const std::string& name) {
      return PackagedAssets::Exists("textures/" + name + ".atlas.json");
    };
    // One pointer has to hold several resources. The shared pointer remembers the vector's real
    // type even as a pointer to void, so letting it go releases them all.
    auto held = std::make_shared<std::vector<std::shared_ptr<const void>>>();
    // Where an atlas and a texture have the same name, the atlas is taken.
    if (isAtlas(path)) {
      const std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>(path);
      held->push_back(atlas);
      for (const std::string& page : atlas->Pages()) held->push_back(Resources::Load<Texture>(page));
      return held;
    }
    // For "UI/game-0" this is the texture, and cutting at the last dash gives the atlas "UI/game".
    // A dash that is just part of a name is harmless, since the atlas must exist to be loaded.
    held->push_back(Resources::Load<Texture>(path));
    // A page, with its atlas's description.
    if (const std::size_t dash = path.rfind('-'); dash != std::string::npos && isAtlas(path.substr(0, dash)))
      held->push_back(Resources::Load<SpriteAtlas>(path.substr(0, dash)));
    return held;
  }
  // Each subtraction makes the position count from the next list: with 3 pictures and 2 sprites,
  // entry 4 becomes 1, the second sprite.
  entry -= pictures.size();
  if (entry < sprites.size()) return Sprite::Load(sprites[entry]);
  entry -= sprites.size();
  if (entry < atlases.size()) return Resources::Load<SpriteAtlas>(atlases[entry]);
  entry -= atlases.size();
  if (entry < layouts.size()) return Resources::Load<Template>(layouts[entry] + ".json");
  entry -= layouts.size();
  if (entry < skeletons.size()) return Resources::Load<SkeletonData>(skeletons[entry]);
  // What is left must be a sound, because OnFrame stops at the sum of all six sizes.
  return Resources::Load<AudioClip>(sounds[entry - skeletons.size()]);
}

}  // namespace jv
