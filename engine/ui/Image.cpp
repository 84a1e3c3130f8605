/*
 * Draws a sprite whole, in nine cells or cut to a fill amount, or a plain rectangle when it has no
 * sprite. Draw announces what is opaque through Cover before it adds the quads that do the hiding.
 * The sprite is held either with its atlas page or as a description alone, and HoldPage swaps the
 * two as the node is shown and hidden.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace jv {
namespace {

const ComponentType<Image> kType("Image");

// The four lines that cut a rectangle into nine; each holds one x and one y.
using Grid = std::array<Vec2, 4>;

// The outer lines are the rectangle's edges and the inner ones its borders. Draw cuts the place
// and the texture coordinates alike, so that their cells match.
Grid Cut(const Rect& rect, Vec2 lowerLeft, Vec2 upperRight) {
  return {rect.min, rect.min + lowerLeft, rect.max - upperRight, rect.max};
}

Rect Cell(const Grid& grid, int column, int row) {
  return {{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
}

}  // namespace

void Image::SetFillAmount(float amount) { mFillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (mSprite) transform().SetSize(mSprite->size);
}

void Image::Read(ComponentFields& fields) {
  Graphic::Read(fields);
  fields.Read("type", type, {"simple", "sliced", "filled"});
  fields.Read("fillOrigin", fillOrigin, {"left", "right"});
  fields.Read("fillAmount", mFillAmount);
  if (const Field sprite = fields["sprite"]; sprite.exists()) {
    // A hidden node loads the description alone, which still has the size that is needed below.
    mSprite = sprite.Follow(node().activeInHierarchy() ? Sprite::Load : Sprite::Describe);
    DefaultToSize(mSprite->size);
  }
}

void Image::HoldPage(bool hold) {
  if (!mSprite || !mSprite->atlas || (mSprite->texture != nullptr) == hold) return;
  mSprite = hold ? mSprite->atlas->GetSprite(mSprite->name) : mSprite->atlas->DescribeSprite(mSprite->name);
}

void Image::Draw(DrawList& list, const DrawState& state) {
  const Color color = ColorIn(state);
  const Pixel tint = ToPixel(color);
  const Affine toPixels = state.localToPixels();
  if (!mSprite) {
    const Rect filled = FilledPart(state.rect);
    if (color.a >= 1) Cover(list, toPixels, state.clip, filled);
    return list.AddQuad({nullptr, state.clip}, toPixels, filled, {}, tint);
  }

  const Sprite& sprite = *mSprite;
  const Paint paint{sprite.texture.get(), state.clip};
  const Rect& rect = state.rect;
  if (type == Type::Simple) return list.AddQuad(paint, toPixels, sprite.Kept(rect), sprite.uv, tint);

  // In a rectangle too small for them, the borders shrink.
  const Vec2 borders = glm::max(sprite.lowerLeftBorder + sprite.upperRightBorder, Vec2(1e-3f));
  // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each; with room enough the factor
  // stays 1. The tiny minimum above keeps a sprite without borders from dividing by zero.
  const Vec2 squeeze = glm::min(rect.size() / borders, Vec2(1));
  const Vec2 uvPerUnit = sprite.uv.size() / sprite.size;
  const Grid places =
      Cut(sprite.Kept(rect), sprite.lowerLeftBorder * squeeze, sprite.upperRightBorder * squeeze);
  const Grid uvs = Cut(sprite.uv, sprite.lowerLeftBorder * uvPerUnit, sprite.upperRightBorder * uvPerUnit);
  const Rect shown = FilledPart(rect);
  constexpr int kCentre = 4;
  if (sprite.centre == Sprite::Centre::Opaque && color.a >= 1)
    Cover(list, toPixels, state.clip, Cell(places, 1, 1).Intersection(shown));
  for (int cell = 0; cell < 9; ++cell) {
    if (cell == kCentre && sprite.centre == Sprite::Centre::Clear) continue;
    const Rect place = Cell(places, cell % 3, cell / 3);
    const Rect uv = Cell(uvs, cell % 3, cell / 3);
    const Rect part = place.Intersection(shown);
    if (part.empty()) continue;
    // A cell cut to half its width takes half its texture, so a fill hides part of the sprite
    // instead of squeezing it.
    const auto uvAt = [&](Vec2 point) { return uv.At((point - place.min) / place.size()); };
    list.AddQuad(paint, toPixels, part, {uvAt(part.min), uvAt(part.max)}, tint);
  }
}

// At 0.25, a rectangle from 0 to 80 keeps 0 to 20 from the left, or 60 to 80 from the right.
Rect Image::FilledPart(Rect rect) const {
  if (type != Type::Filled) return rect;
  const float width = rect.size().x * mFillAmount;
  if (fillOrigin == FillOrigin::Left) {
    rect.max.x = rect.min.x + width;
  } else {
    rect.min.x = rect.max.x - width;
  }
  return rect;
}

}  // namespace jv
