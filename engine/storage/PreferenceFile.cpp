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

// The values of the file, if it is there and readable; `repaired` is set when a number had to be narrowed.
std::optional<PreferenceFile::Values> Read(const char* name, bool& repaired) {
  const Json document = Json::parse(DataFolder::Read(name).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  PreferenceFile::Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_number_integer()) {
      using Limits = std::numeric_limits<int>;
      const double number = value.get<double>();
      values[key] = static_cast<int>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
      if (number < Limits::lowest() || number > Limits::max()) {
        Log::Warning("{}: \"{}\" is beyond the range of whole numbers; the nearest one is used.", name, key);
        repaired = true;
      }
    } else if (value.is_number_float()) {
      values[key] = value.get<double>();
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
  const std::optional<std::filesystem::path> newName = DataFolder::SetAside(name);
  if (!newName) return false;
  Log::Warning("The unreadable {} is kept as {}.", name, (DataFolder::Path() / *newName).string());
  return true;
}

}  // namespace

PreferenceFile::Values PreferenceFile::Load() {
  mUnreadable.clear();
  mLoaded.clear();
  mLoadedKept = false;
  bool repaired = false;
  std::optional<Values> values;
  for (const char* name : {kCurrent, kLastGood}) {
    if (values || !DataFolder::Exists(name)) continue;
    values = Read(name, repaired);
    if (values) {
      mLoaded = mLoadedAs = name;
    } else {
      mUnreadable.emplace_back(name);
    }
  }
  if (!mUnreadable.empty()) {
    Log::Warning("{} can't be read; {}.", mUnreadable.front(),
                 values ? "going on from the last good save" : "there is no good save, so starting afresh");
  }
  // Every save holds the start flags, but for one made after a deliberate clear, which keeps no last good
  // one.
  bool lastGoodRepaired = false;
  if (mLoaded == kCurrent && values->empty()) {
    std::optional<Values> lastGood = Read(kLastGood, lastGoodRepaired);
    if (lastGood && !lastGood->empty()) {
      Log::Warning("{} holds nothing; going on from the last good save.", kCurrent);
      mUnreadable.emplace_back(kCurrent);
      values = std::move(lastGood);
      mLoaded = mLoadedAs = kLastGood;
      repaired = lastGoodRepaired;
    }
  }
  mKeepLoaded = repaired;
  SetUnreadableAside();
  return values.value_or(Values());
}

void PreferenceFile::KeepLoaded() { mKeepLoaded = !mLoadedKept; }

bool PreferenceFile::Store(const Values& values) {
  if (!SetUnreadableAside() || !KeepLoadedFile()) return false;
  Json document = Json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  const std::string text = document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  // A clear is meant: the values before it are no last good save to go back to.
  const bool rotates = !values.empty() && DataFolder::Exists(kCurrent);
  if (values.empty() && !DataFolder::Delete(kLastGood)) return false;
  if (!DataFolder::Write(kCurrent, text + '\n', values.empty() ? "" : kLastGood)) return false;
  if (values.empty()) {
    mLoaded.clear();
  } else if (rotates) {
    mLoaded = mLoaded == kCurrent ? kLastGood : "";
  }
  return true;
}

bool PreferenceFile::SetUnreadableAside() {
  std::erase_if(mUnreadable, SetAside);
  return mUnreadable.empty();
}

bool PreferenceFile::KeepLoadedFile() {
  if (!mKeepLoaded) return true;
  // The copy is named after the file that was read, wherever it lies now.
  const std::string name = mLoaded.empty() ? kCurrent : mLoaded;
  if (DataFolder::Exists(name)) {
    const std::optional<std::filesystem::path> copy = DataFolder::KeepCopy(name, mLoadedAs);
    if (!copy) return false;
    Log::Warning("A value in {} had to be repaired as it was read, so the file is kept as it was under {}.",
                 mLoadedAs, (DataFolder::Path() / *copy).string());
  }
  mKeepLoaded = false;
  mLoadedKept = true;
  return true;
}

}  // namespace jv
