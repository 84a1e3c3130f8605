#pragma once

namespace jv {

// Smooth noise from 0 to 1 that turns about once a unit. The same point always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace jv
