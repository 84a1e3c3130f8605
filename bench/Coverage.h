#pragma once

#include "engine/render/DrawList.h"

namespace jv {

// How many render targets of this size the GPU shades to draw the list: its triangles, each cut to its clip,
// and the part of the background that the list leaves uncovered.
double ScreensDrawn(const DrawList& list, Vec2 targetSize);

}  // namespace jv
