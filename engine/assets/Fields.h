#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace jv {

using Json = nlohmann::ordered_json;

// Parses a packaged JSON file. Throws AssetError with the file and the line.
Json ReadJsonAsset(const std::string& name);

// Where the place of a field begins, such as its file or a template's node.
class PlaceStart {
 public:
  virtual ~PlaceStart() = default;
  virtual void Write(std::string& into) const = 0;
};

// One value of a JSON asset, which knows its place: whatever is wrong with it throws an AssetError that says
// where. The place is written out only then, from where the value's file or object starts and the few steps
// down from there, so reading a value costs no text.
class Field {
 public:
  Field(const Json* value, std::string place);
  Field(const Json* value, std::shared_ptr<const PlaceStart> start)
      : mValue(value), mStart(std::move(start)) {}
  // For a place that lives as long as the value, as the place of a template's node lives beside its JSON.
  Field(const Json* value, const PlaceStart& start)
      : Field(value, std::shared_ptr<const PlaceStart>(std::shared_ptr<const void>(), &start)) {}

  bool exists() const { return mValue != nullptr; }
  bool isList() const;
  bool isText() const;
  const Json& json() const;
  std::string place() const;

  // T is bool, int, float, std::string, Vec2, Vec3, Vec4 or Color. One number stands for all of a Vec2.
  template <class T>
  T As() const;
  // The position of the value among these names.
  int OneOf(std::span<const std::string_view> names) const;
  int OneOf(std::initializer_list<std::string_view> names) const { return OneOf(std::span(names)); }
  // A list's items and an object's members, each made as it is reached; none if the field is absent. The
  // members' names are the file's.
  template <class Item>
  class Range;
  std::size_t Count() const;
  Range<Field> Items() const;
  Range<std::pair<std::string_view, Field>> Members() const;

  // Calls `load` with the field's text, and adds this place to the AssetError that it may throw.
  template <class Load>
  auto Follow(Load load) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class Fields;

  // ": name" for a member, whose index is -1; "[index]" for an item. A member's name is the JSON's own.
  struct Step {
    std::string_view name;
    std::int32_t index;
  };
  // Enough for a component's field within a template's node and an item of it; deeper values start afresh.
  static constexpr int kMostSteps = 4;

  // A member of this object, named by its key in the JSON.
  Field Member(std::string_view name, const Json& value) const;
  // A member that this object lacks, which keeps its own copy of the name.
  Field Absent(std::string_view name) const;
  Field Below(const Json* value, Step step) const;
  Field ItemAt(std::size_t index) const;
  // As<std::string>, without copying it.
  const std::string& Text() const;
  std::pair<std::string_view, Field> MemberAt(std::size_t index) const;
  template <class Vector>
  Vector AsVector() const;

  const Json* mValue;
  std::shared_ptr<const PlaceStart> mStart;
  std::array<Step, kMostSteps> mSteps{};
  int mDepth = 0;
  // The name of an absent member, written after the steps. The text that it was asked for by may be gone
  // when a failure writes the place.
  std::string mAbsent;
};

template <class Item>
class Field::Range {
 public:
  class Iterator {
   public:
    using value_type = Item;
    using difference_type = std::ptrdiff_t;

    Item operator*() const { return (*mRange)[mIndex]; }
    Iterator& operator++() {
      ++mIndex;
      return *this;
    }
    Iterator operator++(int) { return {mRange, mIndex++}; }
    bool operator==(const Iterator& other) const { return mIndex == other.mIndex; }

   private:
    friend class Range;
    Iterator(const Range* range, std::size_t index) : mRange(range), mIndex(index) {}

    const Range* mRange;
    std::size_t mIndex;
  };

  Range(Field whole, std::size_t size) : mWhole(std::move(whole)), mSize(size) {}

  std::size_t size() const { return mSize; }
  bool empty() const { return mSize == 0; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, mSize}; }
  Item operator[](std::size_t index) const {
    if constexpr (std::is_same_v<Item, Field>) {
      return mWhole.ItemAt(index);
    } else {
      return mWhole.MemberAt(index);
    }
  }

 private:
  Field mWhole;
  std::size_t mSize;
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
  const std::string& name = Text();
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
    if (const auto field = Find(name)) value = field->As<T>();
  }
  // The names are those of the enumeration's members, in order.
  template <class Enum>
  void Read(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    if (const auto field = Find(name)) value = static_cast<Enum>(field->OneOf(names));
  }

  // Fails on the first member that nobody has asked for.
  void RejectUnknown() const;

 protected:
  // The member of this name, if there is one. Most that are read are absent, and then cost no field.
  std::optional<Field> Find(std::string_view name);

 private:
  bool Known(std::size_t member) const;

  Field mObject;
  // Which members have been asked for: the first 64 as bits, any more beside.
  std::uint64_t mKnownFirst = 0;
  std::vector<bool> mKnownMore;
};

}  // namespace jv
