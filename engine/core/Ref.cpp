/*
 * Lends each Tracked a slot and notes the slot's generation, which a Ref compares with its own. A
 * slot is reused only after its generation has moved on, so an old Ref does not take the new
 * object for its target.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Immortal.h"

namespace jv {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> unused;
};

}  // namespace

Tracked::Tracked() {
  Slots& slots = Immortal<Slots>();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(0);
    // Growing may move the vector's storage, so the pointer is taken anew.
    sGenerations = slots.generations.data();
  }
  mSlot = slots.unused.back();
  slots.unused.pop_back();
  mGeneration = sGenerations[mSlot];
}

Tracked::~Tracked() {
  Expire();
  Immortal<Slots>().unused.push_back(mSlot);
}

const Tracked& Tracked::Process() { return Immortal<Tracked>(); }

void Tracked::ThrowEmptyRef() { throw std::logic_error("a Ref was followed although its target is gone"); }

}  // namespace jv
