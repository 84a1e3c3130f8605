#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace jv {

using Json = nlohmann::ordered_json;

// Parses a packaged JSON file. Throws AssetError with the file and the line.
Json ReadJsonAsset(const std::string& name);

// One value of a JSON asset, which knows its place: whatever is wrong with it throws an AssetError that says
// where.
class Field {
 public:
  Field(const Json* value, std::string place) : mValue(value), mPlace(std::move(place)) {}

  bool exists() const { return mValue != nullptr; }
  bool isList() const;
  bool isText() const;
  const Json& json() const;
  const std::string& place() const { return mPlace; }

  // T is bool, int, float, std::string, Vec2, Vec3, Vec4 or Color. One number stands for all of a Vec2.
  template <class T>
  T As() const;
  // The position of the value among these names.
  int OneOf(std::initializer_list<std::string_view> names) const;
  // A list's items and an object's members; none if the field is absent.
  std::vector<Field> Items() const;
  std::vector<std::pair<std::string, Field>> Members() const;

  // Calls `load` with the field's text, and adds this place to the AssetError that it may throw.
  template <class Load>
  auto Follow(Load load) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  const Json* mValue;
  std::string mPlace;
};

// clang-format off
template <> bool Field::As() const;
template <> int Field::As() const;
template <> float Field::As() const;
template <> std::string Field::As() const;
template <> Vec2 Field::As() const;
template <> Vec3 Field::As() const;
template <> Vec4 Field::As() const;
template <> Color Field::As() const;
// clang-format on

template <class Load>
auto Field::Follow(Load load) const {
  const auto name = As<std::string>();
  try {
    return load(name);
  } catch (const AssetError& error) {
    Fail(error.what());
  }
}

// A JSON object whose members are asked for by name, so that a misspelt one is noticed.
class Fields {
 public:
  explicit Fields(Field object);

  Field operator[](std::string_view name);

  // An absent field leaves the value as it is.
  template <class T>
  void Read(std::string_view name, T& value) {
    if (const Field field = (*this)[name]; field.exists()) value = field.As<T>();
  }
  // The names are those of the enumeration's members, in order.
  template <class Enum>
  void Read(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    if (const Field field = (*this)[name]; field.exists()) value = static_cast<Enum>(field.OneOf(names));
  }

  // Fails on the first member that nobody has asked for.
  void RejectUnknown() const;

 private:
  Field mObject;
  std::vector<const Json*> mKnown;
};

}  // namespace jv
