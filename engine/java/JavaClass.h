#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace jv {

// A Java class whose static methods can be called. A method's signature follows from the arguments' types and
// the kind of call. Whatever goes wrong on the Java side is thrown as a JavaError.
class JavaClass {
 public:
  // String (none is null), boolean, int or long.
  using Argument = std::variant<std::optional<std::string>, bool, std::int32_t, std::int64_t>;
  using Arguments = std::initializer_list<Argument>;

  // `name` is written with dots, as in Java.
  explicit JavaClass(std::string name);

  void CallStatic(const std::string& method, Arguments arguments = {}) const;
  bool CallStaticBool(const std::string& method, Arguments arguments = {}) const;
  std::optional<std::string> CallStaticString(const std::string& method, Arguments arguments = {}) const;

 private:
  class Call;

  std::string mName;
  std::shared_ptr<void> mClass;  // a global reference
};

}  // namespace jv
