#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/PackagedAssets.h"

namespace jv {
namespace {

// Copying and merging JSON is recursive, so a file may not nest without limit.
constexpr int kDeepestNesting = 100;
constexpr double kLargestNumber = 1e9;

template <class Vector>
Vector AsVector(const Field& field) {
  const std::vector<Field> items = field.Items();
  if (std::ssize(items) != Vector::length())
    field.Fail(fmt::format("must be a list of {} numbers", Vector::length()));
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].As<float>();
  return vector;
}

}  // namespace

Json ReadJsonAsset(const std::string& name) {
  try {
    return Json::parse(PackagedAssets::Read(name), [&](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepestNesting) throw AssetError(name + ": is nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    throw AssetError(fmt::format("{}: {}", name, error.what()));
  }
}

bool Field::isList() const { return mValue && mValue->is_array(); }

bool Field::isText() const { return mValue && mValue->is_string(); }

const Json& Field::json() const {
  if (!mValue) Fail("is missing");
  return *mValue;
}

template <>
bool Field::As() const {
  if (!json().is_boolean()) Fail("must be true or false");
  return json().get<bool>();
}

template <>
float Field::As() const {
  if (!json().is_number()) Fail("must be a number");
  if (std::abs(json().get<double>()) > kLargestNumber) Fail("is too large");
  return json().get<float>();
}

template <>
int Field::As() const {
  As<float>();
  if (!json().is_number_integer()) Fail("must be a whole number");
  return json().get<int>();
}

template <>
std::string Field::As() const {
  if (!json().is_string()) Fail("must be a text");
  return json().get<std::string>();
}

template <>
Vec2 Field::As() const {
  return json().is_number() ? Vec2(As<float>()) : AsVector<Vec2>(*this);
}

template <>
Vec3 Field::As() const {
  return AsVector<Vec3>(*this);
}

template <>
Vec4 Field::As() const {
  return AsVector<Vec4>(*this);
}

template <>
Color Field::As() const {
  auto text = As<std::string>();
  if (text.size() == 7) text += "ff";
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Fail("must be a colour, #rrggbb or #rrggbbaa");
  }
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
  return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

int Field::OneOf(std::initializer_list<std::string_view> names) const {
  const auto* found = std::find(names.begin(), names.end(), As<std::string>());
  if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

std::vector<Field> Field::Items() const {
  std::vector<Field> items;
  if (!mValue) return items;
  if (!isList()) Fail("must be a list");
  for (const Json& item : *mValue) items.emplace_back(&item, fmt::format("{}[{}]", mPlace, items.size()));
  return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
  std::vector<std::pair<std::string, Field>> members;
  if (!mValue) return members;
  if (!mValue->is_object()) Fail("must be an object");
  for (const auto& [name, value] : mValue->items())
    members.emplace_back(name, Field(&value, mPlace + ": " + name));
  return members;
}

void Field::Fail(std::string_view problem) const { throw AssetError(fmt::format("{}: {}", mPlace, problem)); }

Fields::Fields(Field object) : mObject(std::move(object)) {
  if (!mObject.json().is_object()) mObject.Fail("must be an object");
}

Field Fields::operator[](std::string_view name) {
  const auto found = mObject.json().find(name);
  const Json* value = found == mObject.json().end() ? nullptr : &*found;
  if (value) mKnown.push_back(value);
  return {value, fmt::format("{}: {}", mObject.place(), name)};
}

void Fields::RejectUnknown() const {
  for (const auto& [name, value] : mObject.json().items()) {
    if (std::find(mKnown.begin(), mKnown.end(), &value) == mKnown.end()) {
      mObject.Fail(fmt::format("has no field \"{}\"", name));
    }
  }
}

}  // namespace jv
