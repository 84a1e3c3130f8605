#pragma once

#include "engine/host/Screen.h"
#include "engine/scene/Component.h"

namespace jv {

// At creation, and again whenever the screen changes its shape, scales the canvas on its node and zooms the
// canvas's camera so that at least MinWidth by MinHeight canvas units are seen, and makes the canvas cover
// the view. Reads the fields `Scale`, `MinWidth` and `MinHeight`.
class CanvasScalerAdjust : public Component {
 public:
  void Read(ComponentFields& fields) override;
  void OnCreate() override;

  // World units for each canvas unit.
  float Scale = 0.01f;
  float MinWidth = Screen::kCanvasWidth;
  float MinHeight = Screen::kCanvasHeight;

 private:
  void Fit();
};

}  // namespace jv
