/*
 * Reads JSON assets as typed values and turns malformed ones into an AssetError that names the
 * place. ReadJsonAsset parses the file; a Field then points into the parsed JSON, which must
 * outlive it, and each step down adds to a short path that place() writes out when it is needed.
 * Fields looks members up by name and marks those it finds, so RejectUnknown has to come after the
 * reads.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/assets/PackagedAssets.h"

namespace jv {
namespace {

// Copying and merging JSON is recursive, so a file may not nest without limit.
constexpr int kDeepestNesting = 100;
// Below the largest int, 2,147,483,647, so a whole number that passes this limit also fits an int.
constexpr double kLargestNumber = 1e9;

// A start of a place that owns its text. Copies of a Field share it instead of copying the string.
class WholePlace final : public PlaceStart {
 public:
  explicit WholePlace(std::string text) : mText(std::move(text)) {}
  void Write(std::string& into) const override { into += mText; }

 private:
  std::string mText;
};

}  // namespace

Json ReadJsonAsset(const std::string& name) {
  try {
    // The callback returns true to keep each value. The AssetError it throws is no
    // Json::exception, so it passes the handler below unchanged.
    return Json::parse(PackagedAssets::Read(name), [&](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepestNesting) throw AssetError(name + ": is nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    throw AssetError(fmt::format("{}: {}", name, error.what()));
  }
}

Field::Field(const Json* value, std::string place)
    : Field(value, std::make_shared<const WholePlace>(std::move(place))) {}

std::string Field::place() const {
  std::string place;
  mStart->Write(place);
  // Only the first mDepth steps are in use; the rest of the array is blank. A member "nodes" and
  // its item 2 in a.json give "a.json: nodes[2]".
  for (const Step& step : std::span(mSteps).first(mDepth)) {
    if (step.index < 0) {
      fmt::format_to(std::back_inserter(place), ": {}", step.name);
    } else {
      fmt::format_to(std::back_inserter(place), "[{}]", step.index);
    }
  }
  if (!mAbsent.empty()) fmt::format_to(std::back_inserter(place), ": {}", mAbsent);
  return place;
}

Field Field::Below(const Json* value, Step step) const {
  // When the four steps are used up, the place so far is written out as a new start, and the fifth
  // step becomes the first after it.
  Field below = mDepth < kMostSteps ? *this : Field(nullptr, place());
  below.mValue = value;
  below.mSteps[below.mDepth++] = step;
  return below;
}

Field Field::Member(std::string_view name, const Json& value) const { return Below(&value, {name, -1}); }

Field Field::Absent(std::string_view name) const {
  Field absent = *this;
  absent.mValue = nullptr;
  absent.mAbsent = name;
  return absent;
}

template <class Vector>
Vector Field::AsVector() const {
  // An absent field counts zero items and fails here too. The check also keeps the indexes below
  // within the list, which ItemAt does not test.
  if (Count() != static_cast<std::size_t>(Vector::length()))
    Fail(fmt::format("must be a list of {} numbers", Vector::length()));
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = ItemAt(static_cast<std::size_t>(i)).As<float>();
  return vector;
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
  // Called for its checks alone: it refuses what is no number or too large for the conversion
  // below. A number written as 2.0 is then refused as not whole.
  As<float>();
  if (!json().is_number_integer()) Fail("must be a whole number");
  return json().get<int>();
}

const std::string& Field::Text() const {
  if (!json().is_string()) Fail("must be a text");
  return mValue->get_ref<const std::string&>();
}

template <>
std::string Field::As() const {
  return Text();
}

template <>
Vec2 Field::As() const {
  return json().is_number() ? Vec2(As<float>()) : AsVector<Vec2>();
}

template <>
Vec3 Field::As() const {
  return AsVector<Vec3>();
}

template <>
Vec4 Field::As() const {
  return AsVector<Vec4>();
}

template <>
Color Field::As() const {
  const std::string& text = Text();
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so text[0] exists and at most eight digits go into the 32 bits.
  // Parsing stops at the first character that is no hexadecimal digit, so end is reached only if
  // all are.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Fail("must be a colour, #rrggbb or #rrggbbaa");
  }
  // Six digits get a full alpha: #ff8000 becomes ff8000ff, which is split into 255, 128, 0 and
  // 255.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
  return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

int Field::OneOf(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, Text());
  if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

std::size_t Field::Count() const {
  // Counting an absent list as empty lets callers loop over an optional field without asking
  // whether it exists.
  if (!mValue) return 0;
  if (!isList()) Fail("must be a list");
  return mValue->size();
}

Field::Range<Field> Field::Items() const { return {*this, Count()}; }

Field::Range<std::pair<std::string_view, Field>> Field::Members() const {
  if (!mValue) return {*this, 0};
  if (!mValue->is_object()) Fail("must be an object");
  return {*this, mValue->size()};
}

Field Field::ItemAt(std::size_t index) const {
  // Checks neither the value nor the index; callers must stay below Count(), as the ranges do.
  return Below(&(*mValue)[index], {{}, static_cast<std::int32_t>(index)});
}

std::pair<std::string_view, Field> Field::MemberAt(std::size_t index) const {
  // An ordered_json object keeps its members in a vector in the file's order, so they can be
  // reached by index. The name refers to the key in there and stays valid with the JSON.
  const auto& [name, value] =
      mValue->get_ref<const Json::object_t&>().begin()[static_cast<std::ptrdiff_t>(index)];
  return {name, Member(name, value)};
}

void Field::Fail(std::string_view problem) const {
  throw AssetError(fmt::format("{}: {}", place(), problem));
}

Fields::Fields(Field object) : mObject(std::move(object)) {
  // Also fails if the field is absent, since json() does. The other methods rely on this when they
  // take the object's members without a check.
  if (!mObject.json().is_object()) mObject.Fail("must be an object");
}

Field Fields::operator[](std::string_view name) {
  if (std::optional<Field> found = Find(name)) return *std::move(found);
  // Asking for a missing member is no error yet; reading a value from the result fails with "is
  // missing" and this name.
  return mObject.Absent(name);
}

std::optional<Field> Fields::Find(std::string_view name) {
  const auto& members = mObject.json().get_ref<const Json::object_t&>();
  const auto found = std::find_if(members.begin(), members.end(),
                                  [name](const auto& member) { return member.first == name; });
  if (found == members.end()) return std::nullopt;
  const auto member = static_cast<std::size_t>(found - members.begin());
  if (member < 64) {
    mKnownFirst |= std::uint64_t{1} << member;
  } else {
    // Grows just enough for this member and never shrinks, which would lose earlier marks: member
    // 70 needs 7 entries and sets entry 6.
    mKnownMore.resize(std::max(mKnownMore.size(), member - 63));
    mKnownMore[member - 64] = true;
  }
  return mObject.Member(found->first, found->second);
}

bool Fields::Known(std::size_t member) const {
  if (member < 64) return (mKnownFirst >> member & 1) != 0;
  // A member beyond the end of the list has not been asked for.
  return member - 64 < mKnownMore.size() && mKnownMore[member - 64];
}

void Fields::RejectUnknown() const {
  const auto& members = mObject.json().get_ref<const Json::object_t&>();
  for (std::size_t member = 0; member < members.size(); ++member) {
    if (!Known(member))
      mObject.Fail(
          fmt::format("has no field \"{}\"", members.begin()[static_cast<std::ptrdiff_t>(member)].first));
  }
}

}  // namespace jv
