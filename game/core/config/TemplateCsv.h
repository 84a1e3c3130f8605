#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jv {

// The text format of the tables: rows joined by "%-%" and a line feed, fields joined by "%^%". An object
// reads the fields of one row from left to right, and throws when asked for one more than the row has. A
// malformed number or boolean is no error: it reads as 0 or false.
class TemplateCsv {
 public:
  static std::vector<std::string_view> SplitRows(std::string_view table);

  // The text of `row` must outlive the reader.
  explicit TemplateCsv(std::string_view row);

  std::string Text();
  int Integer();
  float Decimal();
  bool Boolean();
  // The pieces between the field's commas, without the empty ones.
  std::vector<std::string> List();

 private:
  std::string_view Next();

  std::vector<std::string_view> mFields;
  std::size_t mNext = 0;
};

}  // namespace jv
