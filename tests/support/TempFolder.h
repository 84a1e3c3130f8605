#pragma once

#include <filesystem>
#include <string>

namespace jv {

// A new empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return mPath; }
  // Makes the folders on the way.
  void Write(const std::string& name, const std::string& bytes) const;
  // Empty if there is no such file.
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path mPath;
};

}  // namespace jv
