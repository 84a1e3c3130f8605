#include "engine/render/DrawList.h"

#include <algorithm>

namespace jv {

void DrawList::Begin(Vec2 pictureSize) {
  mPicture = {Vec2(0), pictureSize};
  mVertices.count = 0;
  mIndices.count = 0;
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
  Batch& batch = BatchFor(paint);
  // Written in place rather than through AddTriangles: most of what a frame draws is quads.
  Vertex* corners = mVertices.Extend(4);
  corners[0] = {toPixels(rect.min), color, uv.min};
  corners[1] = {toPixels({rect.max.x, rect.min.y}), color, {uv.max.x, uv.min.y}};
  corners[2] = {toPixels(rect.max), color, uv.max};
  corners[3] = {toPixels({rect.min.x, rect.max.y}), color, {uv.min.x, uv.max.y}};
  int* indices = mIndices.Extend(6);
  for (const int corner : {0, 1, 2, 0, 2, 3}) *indices++ = batch.vertexCount + corner;
  batch.vertexCount += 4;
  batch.indexCount += 6;
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  Batch& batch = BatchFor(paint);
  std::copy(vertices.begin(), vertices.end(), mVertices.Extend(vertices.size()));
  std::transform(indices.begin(), indices.end(), mIndices.Extend(indices.size()),
                 [&](int index) { return batch.vertexCount + index; });
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint) {
  if (mBatches.empty() || mBatches.back().paint != paint) {
    mBatches.push_back({.paint = paint,
                        .firstVertex = static_cast<int>(mVertices.count),
                        .firstIndex = static_cast<int>(mIndices.count)});
  }
  return mBatches.back();
}

}  // namespace jv
