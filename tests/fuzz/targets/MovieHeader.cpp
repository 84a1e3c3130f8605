#include <cmath>
#include <stdexcept>

#include "engine/assets/PackagedAssets.h"
#include "engine/video/Mp4Length.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {
namespace {

constexpr const char* kFile = "video/Fuzzed.mp4";

// The first box of this type in the file, found by its name. Its size must take 32 bits.
std::string BoxAt(const std::string& file, const char* type) {
  const std::size_t start = file.find(type) - 4;
  std::size_t size = 0;
  for (std::size_t i = start; i < start + 4; ++i) size = size << 8 | static_cast<unsigned char>(file[i]);
  return file.substr(start, size);
}

}  // namespace

// Each shipped video's boxes with its frames left out, a thousand bytes in place of half a megabyte: the
// movie before the frames' box as shipped, and after it as other encoders write it.
std::vector<std::string> FuzzSeeds() {
  std::vector<std::string> seeds;
  for (const std::string& file : ShippedFiles("video")) {
    if (file.substr(4, 4) != "ftyp") continue;
    const std::string head = BoxAt(file, "ftyp");
    const std::string movie = BoxAt(file, "moov");
    const std::string noPictures("\0\0\0\x08mdat", 8);
    seeds.push_back(std::string(head).append(movie).append(noPictures));
    seeds.push_back(std::string(head).append(noPictures).append(movie));
  }
  Require(!seeds.empty());
  return seeds;
}

void FuzzOne(const std::string& input) {
  WriteAsset(kFile, input);
  try {
    const double seconds = Mp4Length(PackagedAssets::PathOf(kFile));
    Require(std::isfinite(seconds) && seconds > 0);
  } catch (const std::runtime_error&) {
    return;
  }
}

}  // namespace jv
