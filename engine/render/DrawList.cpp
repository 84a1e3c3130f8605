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
}

void DrawList::Cover(const Rect& pixels) {
  if (pixels.Intersection(mPicture) == mPicture) Begin(mPicture.max);
}

void DrawList::AddQuad(const Paint& paint, const Affine& toPixels, const Rect& rect, const Rect& uv,
                       Pixel color) {
  if (color[3] == 0 || rect.empty() || toPixels.Bounds(rect).Intersection(paint.clip).empty()) return;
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
  for (const int index : indices) mIndices.push_back(batch.vertexCount + index);
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
}

}  // namespace jv
