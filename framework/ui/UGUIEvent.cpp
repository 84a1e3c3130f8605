/*
 * Drops events of other buttons and tells a click from a drag by one flag, which a press clears,
 * the start of a drag sets and the release reads.
 */
#include "framework/ui/UGUIEvent.h"

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<UGUIEvent> kType("UGUIEvent");

bool IsLeft(const PointerEvent& event) { return event.button == PointerButton::Left; }

}  // namespace

void UGUIEvent::OnPointerDown(const PointerEvent& event) {
  if (!IsLeft(event)) return;
  mIsMoved = false;
  onPointerDown(event);
  onPointerDownWithSender(event, *this);
}

void UGUIEvent::OnPointerUp(const PointerEvent& event) {
  if (!IsLeft(event)) return;
  // Subscribers hear of the release before the click that may follow from it.
  onPointerUp(event);
  if (!mIsMoved && !event.cancelled) onClick(event);
}

void UGUIEvent::OnBeginDrag(const PointerEvent& event) {
  if (!IsLeft(event)) return;
  mIsMoved = true;
  onBeginDrag(event);
}

void UGUIEvent::OnDrag(const PointerEvent& event) {
  if (IsLeft(event)) onDrag(event);
}

void UGUIEvent::OnEndDrag(const PointerEvent& event) {
  if (IsLeft(event)) onEndDrag(event);
}

}  // namespace jv
