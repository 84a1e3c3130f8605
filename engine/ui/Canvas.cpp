/*
 * Gives what is drawn under a canvas its order and scale, and finds the camera for it.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<Canvas> kType("Canvas");

}  // namespace

Camera& Canvas::worldCamera() const {
  Camera* camera = mCamera ? mCamera.get() : Camera::Main();
  if (!camera) throw std::logic_error(Describe() + " needs a camera in the scene");
  return *camera;
}

void Canvas::Read(ComponentFields& fields) {
  fields.Read("camera", mCamera);
  fields.Read("order", order);
}

void Canvas::Modify(DrawState& state) const {
  state.order = order;
  // The axis's length holds under rotation too: (3, 4) gives 5 pixels a unit.
  state.pixelsPerUnit = glm::length(state.localToPixels().x);
}

}  // namespace jv
