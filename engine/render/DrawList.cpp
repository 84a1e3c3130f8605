#include "engine/render/DrawList.h"

#include <algorithm>

namespace jv {

Pixel ToPixel(Color color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(value * 256, 0.0f, 255.0f));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Begin(Vec2 pictureSize) {
  mPicture = {Vec2(0), pictureSize};
  mVertices.clear();
  mIndices.clear();
  mBatches.clear();
  mCovered = false;
}

void DrawList::Cover(const Rect& pixels) {
  if (pixels.Intersection(mPicture) != mPicture) return;
  Begin(mPicture.max);
  mCovered = true;
}

void DrawList::AddQuad(const Paint& paint, const Affine& toPixels, Rect rect, Rect uv, Pixel color) {
  const Rect bounds = toPixels.Bounds(rect);
  if (color[3] == 0 || rect.empty() || bounds.Intersection(paint.clip).empty()) return;
  const bool within = bounds.Intersection(paint.clip) == bounds;
  // The card clips to whole pixels, rounded as here.
  const Rect shown =
      within ? bounds : bounds.Intersection({glm::round(paint.clip.min), glm::round(paint.clip.max)});
  if (shown != bounds && !shown.empty() && toPixels.x.y == 0 && toPixels.y.x == 0) {
    // Only the part within the clip, with the same texture coordinates at each pixel.
    const Vec2 a = toPixels.Inverse(shown.min);
    const Vec2 b = toPixels.Inverse(shown.max);
    const Rect part{glm::min(a, b), glm::max(a, b)};
    // Kept within the quad's own coordinates, which the card refuses outside 0 to 1.
    const auto uvAt = [&](Vec2 point) {
      return glm::mix(uv.min, uv.max, glm::clamp((point - rect.min) / rect.size(), Vec2(0), Vec2(1)));
    };
    uv = {uvAt(part.min), uvAt(part.max)};
    rect = part;
  }
  const Vertex corners[] = {{toPixels(rect.min), color, uv.min},
                            {toPixels({rect.max.x, rect.min.y}), color, {uv.max.x, uv.min.y}},
                            {toPixels(rect.max), color, uv.max},
                            {toPixels({rect.min.x, rect.max.y}), color, {uv.min.x, uv.max.y}}};
  static constexpr int kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(paint, corners, kTwoTriangles);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  if (mBatches.empty() || mBatches.back().paint != paint) {
    mBatches.push_back({.paint = paint,
                        .firstVertex = static_cast<int>(mVertices.size()),
                        .firstIndex = static_cast<int>(mIndices.size())});
  }
  Batch& batch = mBatches.back();
  mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
  const std::size_t first = mIndices.size();
  mIndices.resize(first + indices.size());
  std::transform(indices.begin(), indices.end(), mIndices.begin() + static_cast<std::ptrdiff_t>(first),
                 [&](int index) { return batch.vertexCount + index; });
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
}

}  // namespace jv
