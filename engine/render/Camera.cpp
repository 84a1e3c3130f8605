/*
 * Converts between world units and pixels, and picks the camera to show. OnCreate appends each
 * camera to a shared list, and Main returns the first active one. The view depends on the node's
 * position, orthographicSize and the target's size, not on the node's rotation or scale.
 */
#include "engine/render/Camera.h"

#include "engine/core/Immortal.h"
#include "engine/host/Screen.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<Camera> kType("Camera");

using Cameras = std::vector<Ref<Camera>>;

}  // namespace

Camera* Camera::Main() {
  for (const Ref<Camera>& camera : Immortal<Cameras>()) {
    if (camera && camera->isActiveAndEnabled()) return camera.get();
  }
  return nullptr;
}

Vec3 Camera::ViewportToWorld(Vec2 fractions) const {
  // At 1600 by 800 pixels and size 5 the view is 20 by 10 units.
  const Vec2 viewSize = Screen::size() / Screen::size().y * 2.0f * orthographicSize;
  return {Vec2(transform().position()) + (fractions - 0.5f) * viewSize, 0};
}

Vec3 Camera::ScreenToWorld(Vec2 pixels) const { return ViewportToWorld(pixels / Screen::size()); }

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec2 pixels = WorldToPixels(Screen::size())(point);
  return {pixels.x, Screen::size().y - pixels.y};
}

Affine Camera::WorldToPixels(Vec2 targetSize) const {
  // Negative y, because target rows count downwards.
  const Vec2 scale = Vec2(1, -1) * targetSize.y / (2 * orthographicSize);
  return Affine::Placed(targetSize * 0.5f - Vec2(transform().position()) * scale, 0, scale);
}

void Camera::Read(ComponentFields& fields) {
  fields.Read("orthographicSize", orthographicSize);
  fields.Read("background", background);
  // WorldToPixels divides by this size.
  if (orthographicSize <= 0) fields["orthographicSize"].Fail("must be above 0");
}

void Camera::OnCreate() {
  std::erase(Immortal<Cameras>(), nullptr);
  Immortal<Cameras>().emplace_back(this);
}

}  // namespace jv
