/*
 * Fills the build's settings from JSON: the packaged asset at the first Get, then whatever Load
 * reads, laid over the settings in force.
 */
#include "engine/storage/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"

namespace jv {
namespace {

Settings Changed(Settings settings, const Json& document, const std::string& file) {
  Fields fields(Field(&document, file));
  fields.Read("applicationId", settings.applicationId);
  fields.Read("version", settings.version);
  fields.Read("geolocationUrl", settings.geolocationUrl);
  fields.Read("remoteConfigUrl", settings.remoteConfigUrl);
  fields.Read("promotionUrl", settings.promotionUrl);
  fields.Read("promotionApiKey", settings.promotionApiKey);
  fields.Read("cipherKey", settings.cipherKey);
  fields.Read("cipherIv", settings.cipherIv);
  fields.RejectUnknown();
  return settings;
}

}  // namespace

Settings& Settings::Get() {
  static Settings settings = Changed({}, ReadJsonAsset("settings.json"), "settings.json");
  return settings;
}

void Settings::Load(const std::filesystem::path& file) {
  // A file that can't be opened gives a failed stream, which parses as discarded, so one check
  // covers both cases.
  const Json document = Json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) throw AssetError(file.string() + ": the file is missing, or is not JSON");
  // Changed works on a copy, so an exception there leaves the settings in force untouched.
  Get() = Changed(Get(), document, file.string());
}

}  // namespace jv
