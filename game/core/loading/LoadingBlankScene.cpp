/*
 * Asks Resources, once and in OnStart, to unload what is no longer in use; it keeps no state of
 * its own.
 */
#include "game/core/loading/LoadingBlankScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<LoadingBlankScene> kType("LoadingBlankScene");

}  // namespace

void LoadingBlankScene::OnStart() {
  Log::Info("Loading Blank Scene: release resources.");
  Resources::UnloadUnused();
}

}  // namespace jv
