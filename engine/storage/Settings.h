#pragma once

#include <filesystem>
#include <string>

namespace jv {

// The settings of the build, from the packaged "settings.json". An address is a scheme, host and port; a
// service whose address is empty is not called.
struct Settings {
  std::string applicationId;
  std::string version;
  std::string geolocationUrl;
  std::string remoteConfigUrl;
  std::string promotionUrl;
  std::string promotionApiKey;
  std::string cipherKey;
  std::string cipherIv;

  // The settings in force, read at the first call. Tests may change them.
  static Settings& Get();
  // Replaces the settings that `file` names. Throws, naming file and field, when it is missing or malformed.
  static void Load(const std::filesystem::path& file);
};

}  // namespace jv
