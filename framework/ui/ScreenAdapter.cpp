/*
 * The safe area comes as shares of the size: a left share of 0.05 on a width of 1000 insets by 50.
 */
#include "framework/ui/ScreenAdapter.h"

#include "engine/scene/ComponentType.h"
#include "framework/util/KwUtils.h"

namespace jv {

const ComponentType<ScreenAdapter> kType("ScreenAdapter");

void ScreenAdapter::OnCreate() {
  const Vec2 size = transform().rect().size();
  transform().SetOffsets(size * Vec2(KwUtils::safeAreaLeft(), KwUtils::safeAreaBottom()),
                         -size * Vec2(KwUtils::safeAreaRight(), KwUtils::safeAreaTop()));
}

}  // namespace jv
