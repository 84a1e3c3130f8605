/*
 * Keeps typed values in one shared JSON object. Reads go through Find and check the stored type
 * before converting; writes index the root directly, and so create a key or replace its value
 * whatever its type. Root creates the object when there is none, also after a null pointer was
 * handed to Serialize.
 */
#include "framework/util/KwPlayerPrefs.h"

#include <limits>

#include "framework/util/JsonText.h"

namespace jv {

int KwPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  using Limits = std::numeric_limits<int>;
  const Json* value = Find(key);
  if (!value || !value->is_number_integer()) return defaultValue;
  // Compared as a double first, since a direct conversion to int would wrap: a stored 3000000000
  // gives the default.
  const auto wide = value->get<double>();
  return wide >= Limits::min() && wide <= Limits::max() ? value->get<int>() : defaultValue;
}

float KwPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const Json* value = Find(key);
  return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string KwPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void KwPlayerPrefs::SetInt(const std::string& key, int value) { Root()[key] = value; }

void KwPlayerPrefs::SetFloat(const std::string& key, float value) { Root()[key] = value; }

void KwPlayerPrefs::SetString(const std::string& key, const std::string& value) { Root()[key] = value; }

void KwPlayerPrefs::DeleteKey(const std::string& key) {
  if (Json* value = Find(key)) *value = nullptr;
}

// Assigns into the existing object, so a caller that shares it sees it emptied too.
void KwPlayerPrefs::Clear() { Root() = Json::object(); }

std::string KwPlayerPrefs::ToJson() { return Root().dump(); }

void KwPlayerPrefs::Serialize(std::string_view json) {
  if (std::optional<Json> store = ParseJsonObject(json))
    return Serialize(std::make_shared<Json>(std::move(*store)));
  // Read again, keeping nothing, for the reader's own account of what is wrong.
  std::ignore = Json::parse(json, [](int, Json::parse_event_t, const Json&) { return false; });
  // Reached only by well-formed text, since the parse above throws for any other.
  throw std::invalid_argument("the store must be a JSON object that is not deeply nested");
}

void KwPlayerPrefs::Serialize(std::shared_ptr<Json> jsonData) { sJsonRoot = std::move(jsonData); }

KwPlayerPrefs::Json& KwPlayerPrefs::Root() {
  if (!sJsonRoot) sJsonRoot = std::make_shared<Json>(Json::object());
  return *sJsonRoot;
}

KwPlayerPrefs::Json* KwPlayerPrefs::Find(const std::string& key) {
  const auto found = Root().find(key);
  // The pointer holds only until a key is added, which may move the entries.
  return found == Root().end() ? nullptr : &*found;
}

}  // namespace jv
