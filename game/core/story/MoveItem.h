#pragma once

#include <string>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace jv {

// An image that slides in sideways. Template fields: to, duration, ease, delay, id.
class MoveItem : public Component {
 public:
  void Read(ComponentFields& fields) override;

  void Move(Callback arrived);
  // Jumps to the end of the slide.
  void MoveEnd();

  // An anchored position, of which only x counts.
  Vec2 to{0};
  float duration = 0;
  Ease mEase = Ease::OutQuad;
  float delay = 0;
  // The tween id. A page stops its slides by its own name.
  std::string id;
};

}  // namespace jv
