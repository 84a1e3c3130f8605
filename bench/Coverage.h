#pragma once

#include "engine/render/DrawList.h"

namespace jv {

// How many pictures of this size the card shades to draw the list: its triangles, each cut to its clip, and
// the part of the background that the list leaves uncovered.
double ScreensDrawn(const DrawList& list, Vec2 pictureSize);

}  // namespace jv
