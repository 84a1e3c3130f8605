/*
 * Keeps just the panel recorded last, so a new record replaces the one before and IsAny judges by
 * that alone.
 */
#include "game/core/ui/OpenSlidingPanel.h"

#include "engine/core/Ref.h"
#include "framework/ui/PopupPanel.h"

namespace jv::OpenSlidingPanel {
namespace {

Ref<PopupPanel>& Latest() {
  static Ref<PopupPanel> latest;
  return latest;
}

}  // namespace

void Record(PopupPanel& panel) { Latest() = &panel; }

bool IsAny() { return Latest() && !Latest()->isClosing(); }

}  // namespace jv::OpenSlidingPanel
