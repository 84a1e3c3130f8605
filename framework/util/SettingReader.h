#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace jv {

// Gives the reader class R the one settings asset of class A, a resource that R names.
template <class R, class A>
class IScriptableObjectReader {
 public:
  virtual ~IScriptableObjectReader() = default;

  // None, with an error in the log, while the asset cannot be loaded; every call tries again.
  static const A* Asset() {
    static const R s_reader;
    if (s_asset) return s_asset.get();
    const std::string name = s_reader.ScriptableObjectAssetNameInResources();
    try {
      s_asset = Resources::Load<A>(name);
    } catch (const AssetError& error) {
      Log::Error("Resources 资源目录中无法找到 配置文件 -> {}", name);
      Log::Error("{}", error.what());
    }
    return s_asset.get();
  }

  virtual std::string ScriptableObjectAssetNameInResources() const = 0;

 private:
  static inline std::shared_ptr<A> s_asset;
};

// A resource: the path NAME is the file NAME.json, as in {"Language": "ChineseSimplified"}.
struct SettingAsset {
  static std::shared_ptr<SettingAsset> LoadResource(const std::string& path);

  // A name of SystemLanguage.
  std::string Language = "English";
};

class SettingReader : public IScriptableObjectReader<SettingReader, SettingAsset> {
 public:
  std::string ScriptableObjectAssetNameInResources() const override { return "SettingAsset"; }
};

}  // namespace jv
