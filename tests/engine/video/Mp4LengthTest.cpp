/*
 * Builds small MP4 files out of nested boxes and checks that the length is the movie header's
 * duration divided by its time scale, or that an error names the file.
 */
#include "engine/video/Mp4Length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tests/support/TempFolder.h"

namespace jv {
namespace {

std::string BigEndian(std::uint64_t value, int bytes) {
  std::string text;
  // Highest byte first: 1000 in four bytes becomes 00 00 03 E8.
  for (int i = bytes - 1; i >= 0; --i) text += static_cast<char>(value >> (8 * i) & 0xFF);
  return text;
}

std::string Box(const std::string& type, const std::string& content) {
  // The size counts its own four bytes and the type's four, so "isom" makes a box of 12.
  return BigEndian(8 + content.size(), 4) + type + content;
}

// A movie header of version 0, or of version 1 with 64-bit times and duration.
std::string MovieHeader(int version, std::uint32_t timeScale, std::uint64_t duration) {
  // The times are filled with sevens, so reading at a wrong offset gives a wrong length.
  const int wide = version == 1 ? 8 : 4;
  return Box("mvhd", BigEndian(version, 1) + std::string(3, '\0') + std::string(2 * wide, '\7') +
                         BigEndian(timeScale, 4) + BigEndian(duration, wide) + std::string(80, '\0'));
}

double LengthOf(const std::string& bytes) {
  const TempFolder folder;
  folder.Write("clip.mp4", bytes);
  return Mp4Length(folder.path() / "clip.mp4");
}

TEST(Mp4LengthTest, TheMovieHeaderIsFoundWhereverTheMovieLies) {
  const std::string pictures = Box("mdat", std::string(3000, 'x'));
  const std::string trackFirst = Box("trak", Box("tkhd", std::string(84, '\0')));
  EXPECT_DOUBLE_EQ(LengthOf(Box("ftyp", "isom") + Box("moov", MovieHeader(0, 1000, 2200)) + pictures), 2.2);
  EXPECT_DOUBLE_EQ(
      LengthOf(Box("ftyp", "isom") + pictures + Box("moov", trackFirst + MovieHeader(1, 600, 900))), 1.5);
  // A size of 1 is followed by a 64-bit size, and a size of 0 runs to the end of the file.
  const std::string movie = MovieHeader(0, 30, 60);
  // The 20 covers 4 bytes of size, 4 of type, 8 of wide size and 4 of content.
  EXPECT_DOUBLE_EQ(
      LengthOf(BigEndian(1, 4) + "free" + BigEndian(20, 8) + "abcd" + BigEndian(0, 4) + "moov" + movie), 2);
}

TEST(Mp4LengthTest, WhatHasNoWholeHeaderOrNoLengthIsAnErrorThatNamesTheFile) {
  const std::string header = MovieHeader(0, 1000, 2200);
  // Among these are a box claiming 200 bytes where 108 follow, a size of 4 that is less than a
  // box's own header, and a duration of all ones, which stands for unknown.
  for (const std::string& bytes : {
           std::string(),
           Box("ftyp", "isom"),
           Box("moov", Box("trak", "")),
           Box("mdat", header),
           Box("moov", header).substr(0, 40),
           BigEndian(8 + 200, 4) + "moov" + header,
           BigEndian(4, 4) + "moov" + header,
           Box("moov", MovieHeader(0, 0, 2200)),
           Box("moov", MovieHeader(0, 1000, 0)),
           Box("moov", MovieHeader(0, 1000, UINT32_MAX)),
       }) {
    EXPECT_THROW(
        {
          try {
            LengthOf(bytes);
          } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("clip.mp4 cannot be played"), std::string::npos);
            // Thrown on so that the outer check sees it too.
            throw;
          }
        },
        std::runtime_error)
        << bytes.size();
  }
}

}  // namespace
}  // namespace jv
