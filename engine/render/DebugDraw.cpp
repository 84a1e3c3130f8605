/*
 * Turns lines, discs, circle outlines and upright squares given in world space into untextured
 * triangles of the current draw list. Drawing a DebugView stores the list and state in two
 * file-wide pointers, calls the drawables below the world's root, then clears the pointers. The
 * shape methods draw through those pointers, so they have an effect only during that loop.
 */
#include "engine/render/DebugDraw.h"

#include <array>

#include "engine/core/Faults.h"
#include "engine/core/Vectors.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace jv {
namespace {

const ComponentType<DebugView> kType("DebugView");

constexpr int kCircleSides = 32;
constexpr float kLinePixels = 2;

// Set while a DebugView is being drawn.
DrawList* sList = nullptr;
const DrawState* sState = nullptr;

// Fills the rectangle of a space that `toPixels` maps.
void Fill(const Affine& toPixels, const Rect& rect, Color color) {
  sList->AddQuad({nullptr, sState->clip}, toPixels, rect, {}, ToPixel(color));
}

Vec3 OnCircle(Vec3 centre, float radius, int corner) {
  // The offset is the x axis of a placement scaled by the radius and turned by the corner's angle:
  // corner 8 of 32 is at 90 degrees, and corner 32 meets corner 0, which closes the circle.
  return centre + Vec3(Affine::Placed(Vec2(0), 360.0f * corner / kCircleSides, Vec2(radius)).x, 0);
}

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color) {
  if (!sList) return;
  const Vec2 start = sState->worldToPixels(from);
  const Vec2 way = sState->worldToPixels(to) - start;
  // The rectangle runs from 0 to 1 along the line and half a normal to each side, so the line is 2
  // pixels wide. The width is applied after mapping to pixels, so zoom does not change it.
  Fill({way, LeftNormal(Normalized(way)) * kLinePixels, start}, {{0, -0.5f}, {1, 0.5f}}, color);
}

void DebugDraw::Sphere(Vec3 centre, float radius, Color color) {
  if (!sList) return;
  const auto vertex = [&](Vec3 point) {
    return Vertex{sState->worldToPixels(point), ToPixel(color), Vec2(0)};
  };
  for (int i = 0; i < kCircleSides; ++i) {
    const std::array slice{vertex(centre), vertex(OnCircle(centre, radius, i)),
                           vertex(OnCircle(centre, radius, i + 1))};
    sList->AddTriangles({nullptr, sState->clip}, slice, std::array{0, 1, 2});
  }
}

void DebugDraw::WireSphere(Vec3 centre, float radius, Color color) {
  for (int i = 0; i < kCircleSides; ++i)
    Line(OnCircle(centre, radius, i), OnCircle(centre, radius, i + 1), color);
}

void DebugDraw::Cube(Vec3 centre, float size, Color color) {
  // The size is the whole edge: size 4 about (1, 1) fills from -1 to 3 on both axes.
  if (sList) Fill(sState->worldToPixels, {Vec2(centre) - size / 2, Vec2(centre) + size / 2}, color);
}

void DebugView::Draw(DrawList& list, const DrawState& state) {
  sList = &list;
  sState = &state;
  for (const DebugDrawable* drawable : World::Root().GetComponentsInChildren<DebugDrawable>()) {
    Faults::Guard(this, [drawable] { drawable->OnDrawDebug(); });
  }
  // Both must be cleared before returning, or a later call could draw through a list and state
  // that are gone.
  sList = nullptr;
  sState = nullptr;
}

}  // namespace jv
