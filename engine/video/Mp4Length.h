#pragma once

#include <filesystem>

namespace jv {

// The length in seconds of an MP4 file, read from its movie header without decoding anything, so that it is
// known before the decoder has loaded. Throws, naming the file, if the file has no such header or no length.
double Mp4Length(const std::filesystem::path& file);

}  // namespace jv
