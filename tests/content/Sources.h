#pragma once

#include <string>
#include <vector>

namespace jv {

// A text in double quotes, in a C++ or JSON file of the project.
struct Literal {
  std::string text;
  std::string file;
  // The whole line that it stands in.
  std::string line;
};

// Those of every file in and below these folders of the project, outside includes and comment lines.
std::vector<Literal> LiteralsIn(const std::vector<std::string>& folders);

// The paths of the JSON files in and below a folder of the assets, from that folder and without ".json".
std::vector<std::string> AssetsIn(const std::string& folder);

}  // namespace jv
