#include "game/core/config/Tables.h"

#include "game/core/config/LocalizedTexts.h"
#include "game/economy/buildings/BuildRules.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {
namespace {

// Rows stay for the life of the process, so the input is read into one that is not kept.
template <class Row, class Use>
void Parse(const std::string& input, Use use) try {
  ParseTable(Row::kTable, input, [&](TemplateCsv& fields) {
    Row row;
    row.key = fields.Text();
    row.Read(fields);
    use(row);
  });
} catch (const std::runtime_error&) {
  return;
}

template <class... Rows>
void ParseAsEach(const std::string& input) {
  (Parse<Rows>(input, [](const Rows&) {}), ...);
}

}  // namespace

std::vector<std::string> FuzzSeeds() { return ShippedFiles("tables"); }

void FuzzOne(const std::string& input) {
  ParseAsEach<CommonConfigTemplate, LuckyDrawTemplate, MessageTemplate, SigninTemplate, SoundTemplate,
              StoreTemplate, TechnologyTemplate>(input);
  Parse<BuildTemplate>(input, IconSizeOf);
  Parse<StringTemplate>(input, [](const StringTemplate& row) { UnescapeText(row.text); });
}

}  // namespace jv
