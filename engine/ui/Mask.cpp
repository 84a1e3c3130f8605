/*
 * Narrows the clip it is given, so that nested masks leave only their overlap.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<Mask> kType("Mask");

}  // namespace

void Mask::Modify(DrawState& state) const {
  state.clip = state.clip.Intersection(state.localToPixels().Bounds(state.rect));
}

}  // namespace jv
