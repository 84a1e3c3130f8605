#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/FrameStep.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceFile.h"

namespace jv {
namespace {

using Value = PreferenceFile::Value;

using Keys = std::set<std::string, std::less<>>;

Keys KeysOf(const PreferenceFile::Values& values) {
  Keys keys;
  for (const auto& entry : values) keys.insert(entry.first);
  return keys;
}

// Whether the key was there; it is not now.
bool Take(Keys& keys, std::string_view key) {
  const auto found = keys.find(key);
  if (found == keys.end()) return false;
  keys.erase(found);
  return true;
}

struct Store {
  PreferenceFile file;
  PreferenceFile::Values values = file.Load();
  // Those whose values are still as the file gave them.
  Keys loadedKeys = KeysOf(values);
  Keys reportedKeys;
  bool changed = false;
  // A store is on its way to the disk.
  bool storing = false;
};

// How to put the store back as it was when a batch began.
struct Undo {
  // The value of each key before the batch first changed it; none for a key that was absent.
  std::map<std::string, std::optional<Value>, std::less<>> before;
  // Those of them whose values were still as the file gave them.
  Keys loaded;
  // Whether the store had unsaved changes then.
  bool changed = false;
};

// One for each open batch, the outermost first.
std::vector<Undo>& OpenBatches() { return Immortal<std::vector<Undo>>(); }

std::optional<Store>& Slot() { return Immortal<std::optional<Store>>(); }

bool sInFrames = false;
// A save waits for the next frame's step.
bool sDue = false;

Store& TheStore() { return Slot() ? *Slot() : Slot().emplace(); }

const Value* Find(std::string_view key) {
  const auto& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Values are read all the time, so each bad one is reported only once. When the file gave it, the file is
// kept before the next save, which may already hold the reader's repair.
void Repair(std::string_view key, std::string_view fault) {
  Store& store = TheStore();
  if (store.reportedKeys.emplace(key).second) Log::Warning("The preference \"{}\" {}.", key, fault);
  if (Take(store.loadedKeys, key)) store.file.KeepLoaded(std::string(key), *Find(key));
}

template <typename Type>
const Type* FindTyped(std::string_view key) {
  const Value* value = Find(key);
  const Type* typed = std::get_if<Type>(value);
  if (value && !typed) Repair(key, "holds the wrong type; its default is used");
  return typed;
}

// Keeps the value that the key has before the innermost batch first changes it.
void Remember(std::string_view key, const Value* old) {
  if (OpenBatches().empty()) return;
  Undo& undo = OpenBatches().back();
  if (undo.before.contains(key)) return;
  if (undo.before.empty()) undo.changed = TheStore().changed;
  undo.before.emplace(key, old ? std::optional(*old) : std::nullopt);
  if (TheStore().loadedKeys.contains(key)) undo.loaded.emplace(key);
}

void PutBack(Undo& undo) {
  Store& store = TheStore();
  for (auto& [key, value] : undo.before) {
    if (value) {
      store.values.insert_or_assign(key, std::move(*value));
    } else {
      store.values.erase(key);
    }
  }
  store.loadedKeys.merge(undo.loaded);
  if (!undo.before.empty()) store.changed = undo.changed;
}

// An inner batch that ends well leaves its changes to the one around it.
void HandOn(Undo& inner, Undo& outer) {
  if (outer.before.empty()) outer.changed = inner.changed;
  for (auto& [key, value] : inner.before) {
    if (outer.before.try_emplace(key, std::move(value)).second && inner.loaded.contains(key))
      outer.loaded.insert(key);
  }
}

void Set(std::string_view key, Value value) {
  Store& store = TheStore();
  const Value* old = Find(key);
  if (old && *old == value) return;
  Remember(key, old);
  Take(store.loadedKeys, key);
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.changed = true;
}

// Puts in place what a worker has written, if it is done, or with `wait` once it is; whether it did.
bool Finish(Store& store, bool wait) {
  if (!store.storing) return false;
  const std::optional<bool> stored = store.file.Stored(wait);
  if (!stored) return false;
  store.storing = false;
  // The next save tries again.
  if (!*stored) store.changed = true;
  return true;
}

// Whether there are changes to write, and nothing else is on its way.
bool MayStore(const Store& store) { return OpenBatches().empty() && store.changed && !store.storing; }

constexpr const char* kOutOfRange = "is out of range; the nearest valid value is used";

}  // namespace

Preferences::Batch::Batch() : mExceptions(std::uncaught_exceptions()) { OpenBatches().emplace_back(); }

Preferences::Batch::~Batch() {
  std::vector<Undo>& batches = OpenBatches();
  Undo undo = std::move(batches.back());
  batches.pop_back();
  if (std::uncaught_exceptions() > mExceptions) {
    if (undo.before.empty()) return;
    Log::Warning("An exception ended a batch of changes to {} preferences: they are undone.",
                 undo.before.size());
    PutBack(undo);
  } else if (!batches.empty()) {
    HandOn(undo, batches.back());
  } else {
    Save();
  }
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  // JSON has one kind of number, so another writer may have turned 30 into 30.0.
  if (const double* number = std::get_if<double>(Find(key)); number && std::trunc(*number) == *number) {
    using Limits = std::numeric_limits<int>;
    const int whole = static_cast<int>(std::clamp<double>(*number, Limits::lowest(), Limits::max()));
    if (whole != *number) Repair(key, kOutOfRange);
    return whole;
  }
  const int* value = FindTyped<int>(key);
  return value ? *value : defaultValue;
}

int Preferences::GetIntWithin(std::string_view key, int defaultValue, int lowest, int highest) {
  const int value = GetInt(key, defaultValue);
  const int within = std::clamp(value, lowest, highest);
  if (within != value) Repair(key, kOutOfRange);
  return within;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  if (const int* whole = std::get_if<int>(Find(key))) return static_cast<float>(*whole);
  const double* value = FindTyped<double>(key);
  using Limits = std::numeric_limits<float>;
  return value ? static_cast<float>(std::clamp<double>(*value, Limits::lowest(), Limits::max()))
               : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = FindTyped<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

std::optional<std::string> Preferences::Describe(std::string_view key) {
  const Value* value = Find(key);
  if (!value) return std::nullopt;
  // A number that was set as a float reads as one.
  if (const double* number = std::get_if<double>(value); number && static_cast<float>(*number) == *number) {
    return fmt::format("{}", static_cast<float>(*number));
  }
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::RepairString(std::string_view key, std::string_view fault, std::string_view repaired) {
  Repair(key, fault);
  Set(key, std::string(repaired));
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : TheStore().values) Remember(key, &value);
  TheStore().values.clear();
  TheStore().loadedKeys.clear();
  TheStore().changed = true;
}

void Preferences::Save() {
  if (sInFrames) {
    sDue = true;
  } else {
    SaveNow();
  }
}

void Preferences::SaveNow() {
  sDue = false;
  if (!Slot()) return;
  Store& store = *Slot();
  Finish(store, true);
  if (MayStore(store)) store.changed = !store.file.Store(store.values);
}

void Preferences::WriteInFrames(bool inFrames) { sInFrames = inFrames; }

// Workers write, sync and put in place the bytes between the frame that begins a save and the one that takes
// its outcome, so that no frame waits for the disk (bench/frames/real_window.py: the frames of a building's
// step at worst 1.61 to 1.78 times the usual frame in place of 2.17 to 2.60 with the draft's sync on a
// worker, and 1.45 in place of 1.63 with the renames and the folder's sync there too).
void Preferences::StartFrame() {
  if (!Slot()) return;
  Store& store = *Slot();
  if (store.storing) {
    if (Finish(store, false)) FrameStep::Take();
  } else if (std::exchange(sDue, false) && MayStore(store)) {
    FrameStep::Take();
    store.storing = store.file.StartStore(store.values);
    store.changed = !store.storing;
  }
}

void Preferences::Reload() {
  if (Slot()) Finish(*Slot(), true);
  Slot().reset();
  // What a batch would put back belonged to the store that is gone.
  for (Undo& undo : OpenBatches()) undo = {};
}

}  // namespace jv
