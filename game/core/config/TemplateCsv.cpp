/*
 * The typed readers all take their field through Next, the one place that moves mNext, so each
 * call uses up a column even when its value cannot be parsed.
 */
#include "game/core/config/TemplateCsv.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Strings.h"

namespace jv {

std::vector<std::string_view> TemplateCsv::SplitRows(std::string_view table) { return Split(table, "%-%\n"); }

TemplateCsv::TemplateCsv(std::string_view row) : mFields(Split(row, "%^%")) {}

std::string TemplateCsv::Text() { return std::string(Next()); }

int TemplateCsv::Integer() { return ParseNumber<int>(Next()).value_or(0); }

float TemplateCsv::Decimal() { return ParseNumber<float>(Next()).value_or(0.0f); }

bool TemplateCsv::Boolean() { return ToLower(Trim(Next())) == "true"; }

std::vector<std::string> TemplateCsv::List() {
  std::vector<std::string> pieces;
  for (const std::string_view piece : Split(Next(), ",")) {
    if (!piece.empty()) pieces.emplace_back(piece);
  }
  return pieces;
}

std::string_view TemplateCsv::Next() {
  // mNext counts from zero and the message from one: a third read on a row of two fields reports
  // field 3.
  if (mNext == mFields.size()) {
    throw std::runtime_error(fmt::format("field {} is missing; give the row every column", mNext + 1));
  }
  return mFields[mNext++];
}

}  // namespace jv
