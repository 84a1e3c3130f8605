/*
 * Fits the canvas to its camera once at creation and again on each reshape. Fit sets the scale,
 * derives the zoom from the present view, and sizes the canvas from the view after zooming, so its
 * steps must keep their order.
 */
#include "framework/ui/CanvasScalerAdjust.h"

#include <algorithm>

#include "engine/host/Screen.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"

namespace jv {
namespace {

const ComponentType<CanvasScalerAdjust> kType("CanvasScalerAdjust");

Vec2 ViewSize(const Camera& camera) {
  return camera.ViewportToWorld(Vec2(1)) - camera.ViewportToWorld(Vec2(0));
}

}  // namespace

void CanvasScalerAdjust::Read(ComponentFields& fields) {
  fields.Read("Scale", Scale);
  fields.Read("MinWidth", MinWidth);
  fields.Read("MinHeight", MinHeight);
}

void CanvasScalerAdjust::OnCreate() {
  Fit();
  Screen::onReshape.Add(this, &CanvasScalerAdjust::Fit);
}

void CanvasScalerAdjust::Fit() {
  Camera& camera = node().RequireComponent<Canvas>().worldCamera();
  transform().localScale = Vec3(Scale);
  // Canvas units seen for each unit of orthographicSize. With Scale 0.01, size 5 and a view of 20
  // by 10, this is 400 by 200; minimums of 1200 by 800 need 3 and 4, so the larger, 4, is taken
  // and the canvas becomes 1600 by 800.
  const Vec2 unitsPerZoom = ViewSize(camera) / (camera.orthographicSize * Scale);
  camera.orthographicSize = std::max(MinWidth / unitsPerZoom.x, MinHeight / unitsPerZoom.y);
  // Adding 0.5 before the floor rounds to the nearest whole unit.
  transform().SetSize(glm::floor(ViewSize(camera) / Scale + 0.5f));
}

}  // namespace jv
