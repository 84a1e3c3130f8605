#pragma once

#include <array>

namespace jv {

// A face of the slot machine, by the number that the tables give it. A reel's child k shows face k + 1.
enum class LuckyDrawSymbol { none, food, jade, jadeCong, bow, shield, badge };

inline constexpr int kFaceCount = 6;

// What the three reels show, in reel order.
using Faces = std::array<LuckyDrawSymbol, 3>;

constexpr bool IsTriple(const Faces& faces) {
  return faces[0] != LuckyDrawSymbol::none && faces[0] == faces[1] && faces[1] == faces[2];
}

}  // namespace jv
