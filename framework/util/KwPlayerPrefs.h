#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace jv {

// A store of integers, floats and texts by key, held in memory as one JSON object. Keeping its text is the
// caller's business. A key that is absent, deleted or of another kind reads as the default.
class KwPlayerPrefs {
 public:
  using Json = nlohmann::ordered_json;

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // The key stays, with the value null.
  static void DeleteKey(const std::string& key);
  static void Clear();

  static std::string ToJson();
  // Both replace the whole store. A text that is no JSON object throws and changes nothing; a value stays
  // shared with the caller.
  static void Serialize(std::string_view json);
  static void Serialize(std::shared_ptr<Json> jsonData);

 private:
  static Json& Root();
  // None for an absent key.
  static Json* Find(const std::string& key);

  static inline std::shared_ptr<Json> sJsonRoot;
};

}  // namespace jv
