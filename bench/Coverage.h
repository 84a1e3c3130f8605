#pragma once

#include "engine/render/DrawList.h"

namespace jv {

// How many pictures of this size the card shades to draw the list: its triangles, each cut to its clip, and
// the background unless the list covers it.
double ScreensDrawn(const DrawList& list, Vec2 pictureSize);

}  // namespace jv
