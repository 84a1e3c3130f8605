/*
 * Slides a panel out and, when it has gone, has the main scene show its menu.
 */
#include "game/core/ui/BackToVillage.h"

#include "framework/timing/EventManager.h"
#include "game/core/ui/MainSceneEvents.h"
#include "game/core/ui/OpenSlidingPanel.h"
#include "game/core/ui/SlidingPanel.h"

namespace jv {

void CloseToVillage(SlidingPanel& panel) {
  const auto showMenu = [] {
    // Asked only after the slide, when the leaving panel is already closing and does not count.
    if (!OpenSlidingPanel::IsAny()) EventManager::Instance()->InvokEvent(kShowMainSceneOperation);
  };
  panel.Hide(showMenu, true);
}

}  // namespace jv
