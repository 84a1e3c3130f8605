#pragma once

#include <memory>
#include <string>

namespace jv {

// A sound, read from its file as it plays, so that no clip holds its compressed bytes in memory (the music
// alone is 1.2 MB). A resource: the path "audio/NAME" is the file audio/NAME.ogg.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> LoadResource(const std::string& path);

  double length() const { return mLength; }
  const std::string& file() const { return mFile; }

 private:
  std::string mFile;
  double mLength = 0;
};

}  // namespace jv
