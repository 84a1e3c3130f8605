/*
 * Slides a node to a target x with a tween, either over time with a callback on arrival or at
 * once.
 */
#include "game/core/story/MoveItem.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<MoveItem> kType("MoveItem");

}  // namespace

void MoveItem::Read(ComponentFields& fields) {
  fields.Read("to", to);
  fields.Read("duration", duration);
  // Without an "ease" field the default, OutQuad, stays in place.
  if (const Field ease = fields["ease"]; ease.exists()) mEase = ReadEase(ease);
  fields.Read("delay", delay);
  fields.Read("id", id);
}

void MoveItem::Move(Callback arrived) {
  Tweens::AnchorPosX(node(), to.x, duration)
      .SetEase(mEase)
      .SetDelay(delay)
      .SetId(id)
      .OnComplete(std::move(arrived));
}

// Takes no callback and skips the delay, so the caller itself must carry on with whatever was to
// follow the slide.
void MoveItem::MoveEnd() { Tweens::AnchorPosX(node(), to.x, 0).SetId(id); }

}  // namespace jv
