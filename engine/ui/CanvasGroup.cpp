/*
 * Multiplies its opacity into the drawing state, so that nested groups combine: 0.5 within 0.5
 * gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<CanvasGroup> kType("CanvasGroup");

}  // namespace

void CanvasGroup::Read(ComponentFields& fields) { fields.Read("alpha", mAlpha); }

void CanvasGroup::Modify(DrawState& state) const { state.alpha *= mAlpha; }

}  // namespace jv
