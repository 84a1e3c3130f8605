/*
 * Reads the project's own files under PROJECT_FOLDER for the tests: the quoted texts of its code
 * and JSON, and the names of its JSON assets.
 */
#include "tests/content/Sources.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/core/Strings.h"

namespace jv {
namespace {

namespace fs = std::filesystem;

void AddLiterals(const fs::path& file, std::vector<Literal>& literals) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("#include") || Trim(line).starts_with("//")) continue;
    std::istringstream rest(line);
    // getline stops just past the next quote, and unget puts that quote back so that std::quoted
    // can start from it and step over escaped quotes. At the end of the stream no quote is left.
    // Open("a", "b") yields a, then b, each with the whole line.
    for (std::string text; std::getline(rest, text, '"') && !rest.eof();) {
      rest.unget();
      if (rest >> std::quoted(text))
        literals.push_back({text, file.lexically_relative(PROJECT_FOLDER), line});
    }
  }
}

}  // namespace

std::vector<Literal> LiteralsIn(const std::vector<std::string>& folders) {
  std::vector<Literal> literals;
  for (const std::string& folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PROJECT_FOLDER) / folder)) {
      const fs::path kind = entry.path().extension();
      if (kind == ".cpp" || kind == ".h" || kind == ".json") AddLiterals(entry, literals);
    }
  }
  return literals;
}

std::vector<std::string> AssetsIn(const std::string& folder) {
  const fs::path root = fs::path(PROJECT_FOLDER) / "assets" / folder;
  std::vector<std::string> paths;
  // The iterator's order is unspecified, so the paths come unsorted.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    paths.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  return paths;
}

}  // namespace jv
