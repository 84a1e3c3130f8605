#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Visual.h"

namespace jv {

// The top of a user interface, in the world. Its node's rectangle is what the nodes below it are anchored to,
// and its unit is what their texts are rasterised for.
class Canvas : public Visual {
 public:
  // A canvas of a higher order is drawn over, and hit before, everything of a lower one.
  int order = 0;

  // The camera that its template names, or else the main one. Throws if there is none.
  Camera& worldCamera() const;

  void Read(ComponentFields& fields) override;
  void Modify(DrawState& state) const override;

 private:
  Ref<Camera> mCamera;
};

}  // namespace jv
