/*
 * Feeds a table's rows to a reader one by one and adds the table, the row number from 1 and the
 * key to any runtime_error.
 */
#include "game/core/config/ConfigTable.h"

namespace jv {

void ParseTable(std::string_view table, std::string_view text,
                const std::function<void(TemplateCsv&)>& readRow) {
  int number = 0;
  for (const std::string_view row : TemplateCsv::SplitRows(text)) {
    ++number;
    try {
      TemplateCsv fields(row);
      readRow(fields);
    } catch (const std::runtime_error& error) {
      // A fresh TemplateCsv starts at the first column again, so this gives the key however far
      // the reader got.
      throw std::runtime_error(
          fmt::format("Table {}, row {} (\"{}\"): {}", table, number, TemplateCsv(row).Text(), error.what()));
    }
  }
}

}  // namespace jv
