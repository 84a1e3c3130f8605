#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace jv {

// A sound, kept compressed. A resource: the path "audio/NAME" is the file audio/NAME.ogg.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> LoadResource(const std::string& path);

  double length() const { return mLength; }
  std::string_view bytes() const { return mBytes; }

 private:
  std::string mBytes;
  double mLength = 0;
};

}  // namespace jv
