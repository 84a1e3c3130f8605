#pragma once

#include "engine/render/Visual.h"

namespace jv {

// For a component that has drawing aids. They are no part of the game's frame: only a DebugView asks.
class DebugDrawable {
 public:
  virtual ~DebugDrawable() = default;
  virtual void OnDrawDebug() const = 0;
};

// Shapes in world space, as they look along the z axis. Outside OnDrawDebug they draw nothing.
class DebugDraw {
 public:
  static void Line(Vec3 from, Vec3 to, Color color);
  static void Sphere(Vec3 centre, float radius, Color color);
  static void WireSphere(Vec3 centre, float radius, Color color);
  static void Cube(Vec3 centre, float size, Color color);
};

// Shows the drawing aids of all active nodes, in its own node's turn. Add one to a scene while working on it.
class DebugView : public Visual {
 public:
  void Draw(DrawList& list, const DrawState& state) override;
};

}  // namespace jv
