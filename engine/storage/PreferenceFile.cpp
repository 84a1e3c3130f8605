#include "engine/storage/PreferenceFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace jv {
namespace {

using Json = nlohmann::json;

constexpr const char* kCurrent = "prefs.json";
constexpr const char* kLastGood = "prefs.json.bak";

using Contents = PreferenceFile::Contents;

// The values in the bytes of the file, if they are there and make a JSON object.
std::optional<Contents> Parse(const std::optional<std::string>& bytes, const std::string& name) {
  const Json document = Json::parse(bytes.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  Contents contents;
  for (const auto& [key, value] : document.items()) {
    if (value.is_number_integer()) {
      using Limits = std::numeric_limits<int>;
      const double number = value.get<double>();
      contents.values[key] = static_cast<int>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
      if (number < Limits::lowest() || number > Limits::max()) {
        contents.repairs.push_back(fmt::format(
            "{}: \"{}\" is beyond the range of whole numbers; the nearest one is used.", name, key));
      }
    } else if (value.is_number_float()) {
      contents.values[key] = value.get<double>();
    } else if (value.is_string()) {
      contents.values[key] = value.get<std::string>();
    } else {
      contents.repairs.push_back(
          fmt::format("{}: \"{}\" is neither a number nor a string, and is ignored.", name, key));
    }
  }
  return contents;
}

// Whether the newest file set aside holds all these values, as a copy of a file with the same faults would.
bool AlreadyKept(const PreferenceFile::Values& values) {
  std::string newest;
  for (int number = 1; DataFolder::Exists(fmt::format("{}.unreadable-{}", kCurrent, number)); ++number) {
    newest = fmt::format("{}.unreadable-{}", kCurrent, number);
  }
  const std::optional<Contents> kept =
      newest.empty() ? std::nullopt : Parse(DataFolder::Read(newest), newest);
  return kept && std::ranges::all_of(values, [&](const auto& entry) {
           const auto found = kept->values.find(entry.first);
           return found != kept->values.end() && found->second == entry.second;
         });
}

bool SetAside(const std::string& name) {
  if (!DataFolder::Exists(name)) return true;
  const std::optional<std::filesystem::path> newName = DataFolder::SetAside(name);
  if (!newName) return false;
  Log::Warning("The unreadable {} is kept as {}.", name, (DataFolder::Path() / *newName).string());
  return true;
}

bool IsNothing(const std::error_code& error) { return error == std::errc::no_such_file_or_directory; }

// A drive that is waking, a network home that is being mounted or a folder whose permissions are being set
// fails for a moment. An error that lasts longer than a player would wait for the first frame is no passing
// one.
std::error_code TryForAMoment(const std::function<std::error_code()>& attempt) {
  using namespace std::chrono;
  const auto end = steady_clock::now() + 4s;
  milliseconds pause{25};
  for (;;) {
    const std::error_code error = attempt();
    if (!error || steady_clock::now() + pause > end) return error;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, milliseconds(1s));
  }
}

}  // namespace

PreferenceFile::Values PreferenceFile::Load() {
  mRepaired.clear();
  mLoadedKept = false;
  std::optional<Contents> contents;
  // Taking a save that could not be looked at for no save would start a new player over it.
  const std::error_code error = TryForAMoment([&] { return LoadOnce(contents); });
  mDetached = static_cast<bool>(error);
  if (mDetached) {
    Log::Error(
        "The save in {} can't be looked at ({}), so the game goes on without saving, and replaces nothing "
        "that it could not read. Start it again once the folder can be reached.",
        DataFolder::Path().string(), error.message());
    return {};
  }
  if (!mUnreadable.empty()) {
    Log::Warning("{} can't be read; {}.", mUnreadable.front(),
                 contents ? "going on from the last good save" : "there is no good save, so starting afresh");
  }
  SetUnreadableAside();
  if (!contents) return {};
  for (const std::string& repair : contents->repairs) Log::Warning("{}", repair);
  // The next save would drop or narrow these values.
  mKeepLoaded = !contents->repairs.empty();
  return std::move(contents->values);
}

std::error_code PreferenceFile::LoadOnce(std::optional<Contents>& contents) {
  contents.reset();
  mUnreadable.clear();
  mLoaded.clear();
  mKnown.clear();
  std::error_code error;
  for (const char* name : {kCurrent, kLastGood}) {
    const std::optional<DataFolder::Stamp> stamp = DataFolder::Identify(name, error);
    if (IsNothing(error)) continue;
    if (error) return error;
    mKnown.push_back(*stamp);
    if (contents) continue;
    const std::optional<std::string> bytes = DataFolder::Read(name, error);
    // Even "not there" passes: it was there a moment ago.
    if (error) return error;
    contents = Parse(bytes, name);
    if (contents) {
      mLoaded = mLoadedAs = name;
    } else {
      mUnreadable.emplace_back(name);
    }
  }
  // Every save holds the start flags, but for one made after a deliberate clear, which keeps no last good
  // one.
  if (mLoaded == kCurrent && contents->values.empty()) {
    std::optional<Contents> lastGood = Parse(DataFolder::Read(kLastGood, error), kLastGood);
    if (error && !IsNothing(error)) return error;
    if (lastGood && !lastGood->values.empty()) {
      Log::Warning("{} holds nothing; going on from the last good save.", kCurrent);
      mUnreadable.emplace_back(kCurrent);
      contents = std::move(lastGood);
      mLoaded = mLoadedAs = kLastGood;
    }
  }
  return {};
}

void PreferenceFile::KeepLoaded(const std::string& key, const Value& value) {
  mRepaired.insert_or_assign(key, value);
  mKeepLoaded = !mLoadedKept;
}

bool PreferenceFile::Store(const Values& values) {
  const std::optional<std::string> bytes = Prepare(values);
  if (!bytes || !DataFolder::Write(kCurrent, *bytes, mClears ? "" : kLastGood)) return false;
  Placed();
  return true;
}

bool PreferenceFile::StartStore(const Values& values) {
  std::optional<std::string> bytes = Prepare(values);
  if (bytes) mWrite.emplace(kCurrent, std::move(*bytes), mClears ? "" : kLastGood);
  return bytes.has_value();
}

std::optional<bool> PreferenceFile::Stored(bool wait) {
  if (wait) mWrite->Finish();
  if (!mWrite->isDone()) return std::nullopt;
  const bool succeeded = mWrite->succeeded();
  mWrite.reset();
  if (succeeded) Placed();
  return succeeded;
}

std::optional<std::string> PreferenceFile::Prepare(const Values& values) {
  if (mDetached || !SetUnknownAside() || !SetUnreadableAside() || !KeepLoadedFile()) return std::nullopt;
  Json document = Json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  // A clear is meant: the values before it are no last good save to go back to.
  mClears = values.empty();
  if (mClears && !DataFolder::Delete(kLastGood)) return std::nullopt;
  mRotates = !mClears && DataFolder::Exists(kCurrent);
  return document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

void PreferenceFile::Placed() {
  if (mClears) {
    mLoaded.clear();
  } else if (mRotates) {
    mLoaded = mLoaded == kCurrent ? kLastGood : "";
  }
  mKnown.clear();
  for (const char* name : {kCurrent, kLastGood}) {
    std::error_code error;
    if (const std::optional<DataFolder::Stamp> stamp = DataFolder::Identify(name, error))
      mKnown.push_back(*stamp);
  }
}

bool PreferenceFile::SetUnknownAside() {
  // Such a file came while the game ran, from a restored backup or another program.
  for (const char* name : {kCurrent, kLastGood}) {
    std::error_code error;
    const std::optional<DataFolder::Stamp> stamp = DataFolder::Identify(name, error);
    if (IsNothing(error)) continue;
    if (error) return false;
    if (std::ranges::find(mKnown, *stamp) != mKnown.end()) continue;
    const std::optional<std::filesystem::path> newName = DataFolder::SetAside(name);
    if (!newName) return false;
    Log::Warning("{} is no save that this run read or wrote, so it is kept as {} before the game saves.",
                 name, (DataFolder::Path() / *newName).string());
    if (mLoaded == name) mLoaded.clear();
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
  // A value that the game never replaces is carried on by every save, and found again at every start.
  const bool kept = !mRepaired.empty() && AlreadyKept(mRepaired);
  if (!kept && DataFolder::Exists(name)) {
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
