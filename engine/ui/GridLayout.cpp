/*
 * Places each active child by its index among the active ones, so that hiding one closes the gap
 * the next time Arrange runs. Arrange overwrites the anchors, size and position that a cell had.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<GridLayout> kType("GridLayout");

}  // namespace

void GridLayout::Read(ComponentFields& fields) {
  fields.Read("cell", mCell);
  fields.Read("spacing", mSpacing);
  fields.Read("columns", mColumns);
  if (mColumns < 1) fields["columns"].Fail("must be at least 1");
}

void GridLayout::Arrange() {
  const auto& children = node().children();
  const int count = static_cast<int>(
      std::count_if(children.begin(), children.end(), [](const auto& child) { return child->activeSelf(); }));
  // The last column and row, from 0: 5 children in 3 columns give (2, 1), with the middle at (1,
  // 0.5).
  const Vec2 lastCell(std::min(count, mColumns) - 1, (count - 1) / mColumns);
  int index = 0;
  for (const auto& child : children) {
    if (!child->activeSelf()) continue;
    const Vec2 fromMiddle = Vec2(index % mColumns, index / mColumns) - lastCell / 2.0f;
    Transform& cell = child->transform;
    cell.anchorMin = cell.anchorMax = Vec2(0.5f);
    cell.sizeDelta = mCell;
    // Rows count downwards but y points up. The pivot's term puts the cell's centre on its place,
    // whatever its pivot.
    cell.anchoredPosition = fromMiddle * (mCell + mSpacing) * Vec2(1, -1) + (cell.pivot - 0.5f) * mCell;
    ++index;
  }
}

}  // namespace jv
