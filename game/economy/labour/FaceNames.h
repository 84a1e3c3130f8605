#pragma once

#include "game/economy/labour/rules/LuckyDrawSymbol.h"

namespace jv {

// What a face is called in analytics, in the game atlas and in the developer log.
struct FaceNames {
  const char* analyticsId;
  // The result line's sprite.
  const char* icon;
  // The developer log's words for three of it.
  const char* tripleLine;
};

// Throws for `none`.
const FaceNames& NamesOf(LuckyDrawSymbol face);

}  // namespace jv
