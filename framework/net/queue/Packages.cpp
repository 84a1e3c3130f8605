/*
 * Turns text into the values of a package's fields, and JSON text into a document for the virtual
 * overload that reads it. The numeric conversions share ToNumber, which decides what kind of
 * exception a bad text raises.
 */
#include "framework/net/queue/Packages.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "framework/util/JsonText.h"

namespace jv::Kw {
namespace {

template <class T>
T ToNumber(const std::string& text) {
  if (const std::optional<T> number = ParseNumber<T>(text)) return *number;
  // Tells a number that is too large from a text of the wrong form. For a byte, "300" is a whole
  // number that does not fit, so it is out of range; "1.5" has a point and "abc" is no number, so
  // both are invalid arguments.
  const bool wellFormed = ParseNumber<long double>(text) &&
                          (std::is_floating_point_v<T> || text.find_first_of(".eE") == std::string::npos);
  if (wellFormed) throw std::out_of_range(text + " does not fit the field's type");
  throw std::invalid_argument("\"" + text + "\" is not a number of the field's type");
}

}  // namespace

void INetPackage::SerializeFromJson(const std::string& text) {
  const std::optional<nlohmann::ordered_json> document = ParseJson(text);
  if (!document) throw std::invalid_argument("the package's text is not JSON");
  SerializeFromJson(*document);
}

double StringConvertPackege::To_double(const std::string& text) { return ToNumber<double>(text); }

float StringConvertPackege::To_float(const std::string& text) { return ToNumber<float>(text); }

// " True " is accepted, while "1" throws.
bool StringConvertPackege::To_bool(const std::string& text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false")
    throw std::invalid_argument("\"" + text + "\" is neither true nor false");
  return word == "true";
}

std::uint8_t StringConvertPackege::To_byte(const std::string& text) { return ToNumber<std::uint8_t>(text); }

std::int64_t StringConvertPackege::To_long(const std::string& text) { return ToNumber<std::int64_t>(text); }

int StringConvertPackege::To_int(const std::string& text) { return ToNumber<int>(text); }

}  // namespace jv::Kw
