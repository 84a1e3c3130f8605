/*
 * Loads the language setting from a JSON asset into a new SettingAsset.
 */
#include "framework/util/SettingReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"

namespace jv {

std::shared_ptr<SettingAsset> SettingAsset::LoadResource(const std::string& path) {
  const std::string file = path + ".json";
  // Kept in a local, since the field reader below gets a pointer to it.
  const Json json = ReadJsonAsset(file);
  Fields fields(Field(&json, file));
  auto asset = std::make_shared<SettingAsset>();
  fields.Read("Language", asset->Language);
  fields.RejectUnknown();
  return asset;
}

}  // namespace jv
