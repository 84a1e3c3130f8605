#pragma once

#include <string>
#include <string_view>

namespace jv {

// Changes a JSON text value by value. Nearly every change of single bytes only breaks the syntax, and never
// reaches the code behind the parser.
class JsonMutator {
 public:
  // Keeps the members of this text, if it is JSON, to graft them into others.
  static void Learn(std::string_view text);
  // Empty if the text is not JSON.
  static std::string Mutate(std::string_view text, unsigned seed);
};

}  // namespace jv
