#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace jv::Kw {

// The base of whatever is sent or received.
class INetPackage {
 public:
  virtual ~INetPackage() = default;

  virtual std::optional<std::string> ToJson() const { return std::nullopt; }
  virtual void SerializeFromJson(const nlohmann::ordered_json& /*document*/) {}
  // Parses the text for the form above. Throws std::invalid_argument unless it is JSON.
  virtual void SerializeFromJson(const std::string& text);
};

// Conversions for the fields of a package. They throw std::invalid_argument for a text of the wrong form, and
// std::out_of_range for a number that the type cannot hold.
class StringConvertPackege : public INetPackage {
 public:
  static std::string To_string(const std::string& text) { return text; }
  static double To_double(const std::string& text);
  static float To_float(const std::string& text);
  // "true" or "false", in any letter case.
  static bool To_bool(const std::string& text);
  static std::uint8_t To_byte(const std::string& text);
  static std::int64_t To_long(const std::string& text);
  static int To_int(const std::string& text);
};

class HttpPackage : public StringConvertPackege {
 public:
  // The path on the server, with its own leading "/".
  virtual std::string MessageAPI() const { return "Unknown"; }
};

class HttpRevPackage : public HttpPackage {};

class HttpSendPackage : public HttpPackage {
 public:
  // The response that the answer fills, which the request owns.
  virtual HttpRevPackage* RelevantRevPackage() { return nullptr; }
};

class HttpPublicPackage : public StringConvertPackege {};

class SocketPackage : public INetPackage {};

}  // namespace jv::Kw
