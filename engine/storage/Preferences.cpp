#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceFile.h"

namespace jv {
namespace {

using Value = PreferenceFile::Value;

struct Store {
  PreferenceFile file;
  PreferenceFile::Values values = file.Load();
  std::set<std::string, std::less<>> reportedKeys;
  bool changed = false;
};

int sOpenBatches = 0;

std::optional<Store>& Slot() { return Immortal<std::optional<Store>>(); }

Store& TheStore() { return Slot() ? *Slot() : Slot().emplace(); }

const Value* Find(std::string_view key) {
  const auto& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Values are read all the time, so each bad one is reported only once.
void ReportBad(std::string_view key, std::string_view fault) {
  if (TheStore().reportedKeys.emplace(key).second) Log::Warning("The preference \"{}\" {}.", key, fault);
}

template <typename Type>
const Type* FindTyped(std::string_view key) {
  const Value* value = Find(key);
  const Type* typed = std::get_if<Type>(value);
  if (value && !typed) ReportBad(key, "holds the wrong type; its default is used");
  return typed;
}

void Set(std::string_view key, Value value) {
  if (const Value* old = Find(key); old && *old == value) return;
  TheStore().values.insert_or_assign(std::string(key), std::move(value));
  TheStore().changed = true;
}

}  // namespace

Preferences::Batch::Batch() { ++sOpenBatches; }

Preferences::Batch::~Batch() {
  --sOpenBatches;
  Save();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const int* value = FindTyped<int>(key);
  return value ? *value : defaultValue;
}

int Preferences::GetIntWithin(std::string_view key, int defaultValue, int lowest, int highest) {
  const int value = GetInt(key, defaultValue);
  if (value < lowest || value > highest) ReportBad(key, "is out of range; the nearest valid value is used");
  return std::clamp(value, lowest, highest);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  // JSON has one kind of number, so another writer may have turned 30.0 into 30.
  if (const int* whole = std::get_if<int>(Find(key))) return static_cast<float>(*whole);
  const float* value = FindTyped<float>(key);
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = FindTyped<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

std::optional<std::string> Preferences::Describe(std::string_view key) {
  const Value* value = Find(key);
  if (!value) return std::nullopt;
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteAll() {
  TheStore().values.clear();
  TheStore().changed = true;
}

void Preferences::Save() {
  std::optional<Store>& store = Slot();
  if (sOpenBatches == 0 && store && store->changed) store->changed = !store->file.Store(store->values);
}

void Preferences::Reload() { Slot().reset(); }

}  // namespace jv
