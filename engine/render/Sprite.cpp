#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

namespace jv {

SpritePtr Sprite::Load(const std::string& path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos)
    throw AssetError(fmt::format("name the sprite with its atlas, as in game/{}", path));
  SpritePtr sprite = Resources::Load<SpriteAtlas>("UI/" + path.substr(0, slash))
                         ->GetSprite(std::string_view(path).substr(slash + 1));
  if (!sprite) throw AssetError("there is no sprite " + path);
  return sprite;
}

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
    atlas->mSprites[std::string(name)] = {
        .name = std::string(name),
        .texture = Resources::Load<Texture>(fmt::format("{}-{}", path, fields["page"].As<int>())),
        .uv = {{uv[0], uv[3]}, {uv[2], uv[1]}},
        .kept = {{kept[0], 1 - kept[3]}, {kept[2], 1 - kept[1]}},
        .size = fields["size"].As<Vec2>(),
        .lowerLeftBorder = {slice[0], slice[3]},
        .upperRightBorder = {slice[2], slice[1]}};
  }
  return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = mSprites.find(name);
  return found == mSprites.end() ? nullptr : SpritePtr(shared_from_this(), &found->second);
}

}  // namespace jv
