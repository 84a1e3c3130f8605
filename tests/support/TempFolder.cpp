/*
 * Keeps a uniquely named folder under the system's temporary path for as long as the object lives,
 * and moves whole files in and out of it as bytes.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace jv {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "jade-village-XXXXXX";
  // mkdtemp replaces the X's in place, so afterwards the pattern holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  mPath = pattern;
}

TempFolder::~TempFolder() {
  // Passing an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories((mPath / name).parent_path());
  std::ofstream(mPath / name, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(mPath / name, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace jv
