#include "engine/storage/PreferenceFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace jv {
namespace {

using Json = nlohmann::json;

constexpr const char* kCurrent = "prefs.json";
constexpr const char* kLastGood = "prefs.json.bak";

template <typename Number>
Number Saturated(const Json& number) {
  using Limits = std::numeric_limits<Number>;
  return static_cast<Number>(std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

std::optional<PreferenceFile::Values> Read(const char* name) {
  const Json document = Json::parse(DataFolder::Read(name).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  PreferenceFile::Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_number_integer()) {
      values[key] = Saturated<int>(value);
    } else if (value.is_number_float()) {
      values[key] = Saturated<float>(value);
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      Log::Warning("{}: \"{}\" is neither a number nor a string, and is ignored.", name, key);
    }
  }
  return values;
}

bool SetAside(const std::string& name) {
  if (!DataFolder::Exists(name)) return true;
  for (int number = 1;; ++number) {
    const std::string newName = fmt::format("{}.unreadable-{}", name, number);
    if (DataFolder::Exists(newName)) continue;
    if (!DataFolder::Rename(name, newName)) return false;
    Log::Warning("The unreadable {} is kept as {}.", name, (DataFolder::Path() / newName).string());
    return true;
  }
}

}  // namespace

PreferenceFile::Values PreferenceFile::Load() {
  mUnreadable.clear();
  std::optional<Values> values;
  for (const char* name : {kCurrent, kLastGood}) {
    if (values || !DataFolder::Exists(name)) continue;
    values = Read(name);
    if (!values) mUnreadable.emplace_back(name);
  }
  if (!mUnreadable.empty()) {
    Log::Warning("{} can't be read; {}.", mUnreadable.front(),
                 values ? "going on from the last good save" : "there is no good save, so starting afresh");
    SetUnreadableAside();
  }
  return values.value_or(Values());
}

bool PreferenceFile::Store(const Values& values) {
  if (!SetUnreadableAside()) return false;
  Json document = Json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  const std::string text = document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  return DataFolder::Write(kCurrent, text + '\n', kLastGood);
}

bool PreferenceFile::SetUnreadableAside() {
  std::erase_if(mUnreadable, SetAside);
  return mUnreadable.empty();
}

}  // namespace jv
