#include "framework/ui/AutoDestroy.h"

#include "engine/scene/ComponentType.h"

namespace jv {

const ComponentType<AutoDestroy> kType("AutoDestroy");

void AutoDestroy::Read(ComponentFields& fields) { fields.Read("Delay", Delay); }

void AutoDestroy::OnStart() {
  // The short wait lets whoever made the node change the delay first.
  Invoke("DoDestroySelf", 0.01f, [this] { node().Destroy(Delay); });
}

}  // namespace jv
