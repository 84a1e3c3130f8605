#include "engine/video/Mp4Length.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/video/VideoDecoder.h"

namespace jv {
namespace {

// A file is a sequence of boxes, each its size, its four-letter type and its content; some hold boxes.
class BoxReader {
 public:
  explicit BoxReader(const std::filesystem::path& file) : mFile(file, std::ios::binary) {
    mFile.seekg(0, std::ios::end);
    mEnd = mFile ? static_cast<std::uint64_t>(mFile.tellg()) : 0;
  }

  struct Box {
    std::uint64_t content = 0;
    std::uint64_t end = 0;
  };

  // The first box of the type between `from` and `to`, with the reader placed at its content.
  std::optional<Box> Find(std::string_view type, std::uint64_t from, std::uint64_t to) {
    while (from + 8 <= to) {
      mFile.seekg(static_cast<std::streamoff>(from));
      std::uint64_t size = Read(4);
      std::array<char, 4> name{};
      mFile.read(name.data(), name.size());
      std::uint64_t header = 8;
      if (size == 1) {
        size = Read(8);
        header = 16;
      } else if (size == 0) {
        size = to - from;
      }
      if (!mFile || size < header || size > to - from) return {};
      if (std::string_view(name.data(), name.size()) == type) {
        mFile.seekg(static_cast<std::streamoff>(from + header));
        return Box{from + header, from + size};
      }
      from += size;
    }
    return {};
  }

  // A big-endian number of so many bytes; 0 past the end.
  std::uint64_t Read(int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<std::uint8_t>(mFile.get());
    return mFile ? value : 0;
  }

  void Skip(int bytes) { mFile.seekg(bytes, std::ios::cur); }
  std::uint64_t end() const { return mEnd; }

 private:
  std::ifstream mFile;
  std::uint64_t mEnd = 0;
};

}  // namespace

double Mp4Length(const std::filesystem::path& file) {
  BoxReader reader(file);
  const std::optional<BoxReader::Box> movie = reader.Find("moov", 0, reader.end());
  if (!movie || !reader.Find("mvhd", movie->content, movie->end))
    throw UnplayableVideo(file, "it has no movie header");
  // The version, then the creation and modification times, in 32 bits for version 0 and in 64 for 1.
  const bool wide = reader.Read(4) >> 24 == 1;
  reader.Skip(wide ? 16 : 8);
  const std::uint64_t timeScale = reader.Read(4);
  const std::uint64_t duration = reader.Read(wide ? 8 : 4);
  const std::uint64_t unknown = wide ? UINT64_MAX : UINT32_MAX;
  if (timeScale == 0 || duration == 0 || duration == unknown) throw UnplayableVideo(file, "it has no length");
  return static_cast<double>(duration) / static_cast<double>(timeScale);
}

}  // namespace jv
