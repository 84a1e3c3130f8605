/*
 * Finds sprites by atlas and name, reads atlas descriptions from JSON, and hands out shared
 * sprites with or without their texture. A described sprite points into the atlas's own table and
 * keeps the atlas alive. A sprite with its page is a copy that holds both the atlas and the
 * texture, and the atlas remembers it only weakly, so the table itself does not keep a page
 * loaded.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

namespace jv {

namespace {

SpritePtr Find(const std::string& path, bool withPage) {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos)
    throw AssetError(fmt::format("name the sprite with its atlas, as in game/{}", path));
  // The path is split at its first slash: "game/icons/coin" means the sprite "icons/coin" of the
  // atlas "UI/game".
  const std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("UI/" + path.substr(0, slash));
  const std::string_view name = std::string_view(path).substr(slash + 1);
  SpritePtr sprite = withPage ? atlas->GetSprite(name) : atlas->DescribeSprite(name);
  // Both atlas methods return null for an unknown name. Turned into an error here, it lets Load
  // and Describe return a sprite or throw.
  if (!sprite) throw AssetError("there is no sprite " + path);
  return sprite;
}

}  // namespace

SpritePtr Sprite::Load(const std::string& path) { return Find(path, true); }

SpritePtr Sprite::Describe(const std::string& path) { return Find(path, false); }

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadResource(const std::string& path) {
  const std::string file = "textures/" + path + ".atlas.json";
  const Json description = ReadJsonAsset(file);
  auto atlas = std::make_shared<SpriteAtlas>();
  for (const auto& [name, entry] : Field(&description, file).Members()) {
    Fields fields(entry);
    // All three are listed as left, top, right, bottom.
    const auto uv = fields["uv"].As<Vec4>();
    const auto kept = fields["kept"].As<Vec4>();
    const auto slice = fields["slice"].As<Vec4>();
    Entry& added = atlas->mSprites[std::string(name)];
    // The atlas is a plain pointer, as an owning one would make the atlas hold itself for ever.
    // `kept` is turned to count from the bottom: top 0.2 and bottom 0.7 become a range from 0.3 to
    // 0.8. `uv` is not turned, only paired as lower left and upper right.
    added.sprite = {.name = std::string(name),
                    .atlas = atlas.get(),
                    .uv = {{uv[0], uv[3]}, {uv[2], uv[1]}},
                    .kept = {{kept[0], 1 - kept[3]}, {kept[2], 1 - kept[1]}},
                    .size = fields["size"].As<Vec2>(),
                    .lowerLeftBorder = {slice[0], slice[3]},
                    .upperRightBorder = {slice[2], slice[1]}};
    fields.Read("centre", added.sprite.centre, {"mixed", "clear", "opaque"});
    // Page 0 of "UI/game" is the texture "UI/game-0".
    added.page = fmt::format("{}-{}", path, fields["page"].As<int>());
  }
  return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = mSprites.find(name);
  if (found == mSprites.end()) return nullptr;
  const Entry& entry = found->second;
  // While anyone still holds the sprite, all callers get the same object.
  if (SpritePtr given = entry.given.lock()) return given;
  // It holds its atlas, as the sprite of the same name must stay the same.
  struct Given {
    std::shared_ptr<const SpriteAtlas> atlas;
    Sprite sprite;
  };
  auto given = std::make_shared<Given>(Given{shared_from_this(), entry.sprite});
  // The texture goes into the copy, so the table's entry stays without one for DescribeSprite.
  given->sprite.texture = Resources::Load<Texture>(entry.page);
  // This pointer shows the sprite but owns the whole Given, so the atlas lives as long as the
  // sprite is held.
  SpritePtr sprite(given, &given->sprite);
  entry.given = sprite;
  return sprite;
}

SpritePtr SpriteAtlas::DescribeSprite(std::string_view name) const {
  const auto found = mSprites.find(name);
  // It points at the table's entry and shares ownership of the atlas, so no page is loaded.
  return found == mSprites.end() ? nullptr : SpritePtr(shared_from_this(), &found->second.sprite);
}

std::vector<std::string> SpriteAtlas::Pages() const {
  std::vector<std::string> pages;
  for (const auto& [name, entry] : mSprites) {
    if (std::ranges::find(pages, entry.page) == pages.end()) pages.push_back(entry.page);
  }
  // Sorted as text, so "UI/game-10" comes before "UI/game-2".
  std::ranges::sort(pages);
  return pages;
}

}  // namespace jv
