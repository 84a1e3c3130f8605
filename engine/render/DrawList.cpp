/*
 * Gathers a frame's quads and triangles as vertices and indices, grouped into batches of
 * successive triangles with equal paint. The adding methods extend the last batch or open a new
 * one, so the order of batches is the order of drawing. Cover must come before the opaque fill it
 * announces is added, since it cuts whatever the list then holds. Unless the fill hides the whole
 * target, it changes only the batches and their clips, so several batches may share one run of
 * vertices and indices.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>

namespace jv {

namespace {

// The whole pixels whose centres lie within, which the GPU fills.
Rect PixelsFilled(const Rect& area) {
  // Pixel k has its centre at k + 0.5. An area from 2.4 to 5.6 gives 2 to 6, while one from 2.5 to
  // 5.5 gives 3 to 5: a centre right on an edge counts as not filled, so nothing is taken as
  // hidden by mistake.
  return {glm::floor(area.min - 0.5f) + 1.0f, glm::ceil(area.max - 0.5f)};
}

// What the GPU still shows through a clip once these whole pixels are filled over it, where that is a
// rectangle; otherwise the clip.
Rect Uncovered(const Rect& clip, const Rect& filled) {
  Rect shown{glm::round(clip.min), glm::round(clip.max)};
  for (int axis = 0; axis < 2; ++axis) {
    const int across = 1 - axis;
    // A fill that does not span the clip on the other axis would leave a shape with a notch, not a
    // rectangle.
    if (filled.min[across] > shown.min[across] || filled.max[across] < shown.max[across]) continue;
    if (filled.min[axis] <= shown.min[axis]) {
      // A clip from 0 to 100 under a fill from -10 to 30 keeps 30 to 100. A fill that reaches past
      // the far edge leaves the minimum at or beyond the maximum, which is an empty rectangle.
      // Taking the larger value keeps a fill that ends before the clip from widening it.
      shown.min[axis] = std::max(shown.min[axis], filled.max[axis]);
    } else if (filled.max[axis] >= shown.max[axis]) {
      shown.max[axis] = std::min(shown.max[axis], filled.min[axis]);
    } else {
      // The fill lies strictly inside on this axis and would leave two strips.
      continue;
    }
    return shown;
  }
  return clip;
}

}  // namespace

void DrawList::Begin(Vec2 targetSize) {
  mTarget = {Vec2(0), targetSize};
  mBackground = mTarget;
  mVertices.count = 0;
  mIndices.count = 0;
  mBatches.clear();
}

void DrawList::Cover(const Rect& pixels) {
  if (!MayCover(pixels.size())) return;
  const Rect filled = PixelsFilled(pixels).Intersection(mTarget);
  if (filled.empty()) return;
  if (filled == mTarget) {
    // Begin makes the whole target need a background again, so the background is emptied after it
    // and not before.
    Begin(mTarget.max);
    mBackground = {};
    return;
  }
  // What came before is left where the cover hides it: it may still show beside it.
  mBackground = Uncovered(mBackground, filled);
  // The step is taken in the body, because a batch may be replaced by none or by several.
  for (std::size_t index = 0; index < mBatches.size();) {
    Rect& clip = mBatches[index].paint.clip;
    const Rect shown{glm::round(clip.min), glm::round(clip.max)};
    const auto enough = [&](const Rect& part) {
      return !part.empty() && part.size().x * part.size().y >= WorthCutting();
    };
    const Rect cut = Uncovered(clip, filled);
    // An unchanged clip means that no single rectangle is left, or that the fill misses it. Bounds
    // walks all the batch's vertices, so it is asked only when the overlap with the clip is
    // already large enough to matter.
    const Rect reached = cut == clip && enough(shown.Intersection(filled))
                             ? Bounds(mBatches[index]).Intersection(shown)
                             : Rect{};
    const Rect hidden = reached.Intersection(filled);
    if (!enough(hidden)) {
      // This is the clip as it was, if no rectangle could be cut. A batch that is hidden whole
      // stays in the list with an empty clip.
      clip = cut;
      ++index;
      continue;
    }
    // The bands below and above the cover, and those beside it, where the batch reaches.
    const Rect bands[] = {
        {shown.min, {shown.max.x, filled.min.y}},
        {{shown.min.x, filled.max.y}, shown.max},
        {{shown.min.x, hidden.min.y}, {filled.min.x, hidden.max.y}},
        {{filled.max.x, hidden.min.y}, {shown.max.x, hidden.max.y}},
    };
    // A copy, since the erasing and inserting below move the batches that `clip` refers into. For
    // a batch that fills a 400 by 400 target under a fill from 100 to 300 on both axes, the hidden
    // 40000 pixels exceed the limit of 10000, and four bands replace it. The bands do not overlap,
    // so translucent pixels are not blended twice.
    const Batch whole = mBatches[index];
    mBatches.erase(mBatches.begin() + static_cast<std::ptrdiff_t>(index));
    for (const Rect& band : bands) {
      if (band.Intersection(reached).empty()) continue;
      Batch part = whole;
      part.paint.clip = band;
      // The parts take the place of the whole one after another, which keeps the drawing order,
      // and the index ends at the batch that followed it.
      mBatches.insert(mBatches.begin() + static_cast<std::ptrdiff_t>(index++), part);
    }
  }
}

Rect DrawList::Bounds(const Batch& batch) const {
  // Starts inside out, so that the first vertex sets both corners.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vertex& vertex : vertices().subspan(batch.firstVertex, batch.vertexCount)) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

void DrawList::AddQuad(const Paint& paint, const Affine& toPixels, const Rect& rect, const Rect& uv,
                       Pixel color) {
  if (color[3] == 0 || rect.empty()) return;
  const Rect bounds = toPixels.Bounds(rect);
  const Rect& clip = paint.clip;
  const bool within = bounds.min.x >= clip.min.x && bounds.min.y >= clip.min.y &&
                      bounds.max.x <= clip.max.x && bounds.max.y <= clip.max.y;
  if (!within) {
    if (bounds.Intersection(clip).empty()) return;
    // The GPU clips to whole pixels, rounded as here.
    const Rect shown = bounds.Intersection({glm::round(clip.min), glm::round(clip.max)});
    // Only an upright quad stays a rectangle when cut to the clip. A turned one is added whole and
    // left to the GPU's clipping.
    if (shown != bounds && !shown.empty() && toPixels.x.y == 0 && toPixels.y.x == 0) {
      // Only the part within the clip, with the same texture coordinates at each pixel.
      const Vec2 a = toPixels.Inverse(shown.min);
      const Vec2 b = toPixels.Inverse(shown.max);
      // A mirrored mapping swaps the corners, so they are sorted again.
      const Rect part{glm::min(a, b), glm::max(a, b)};
      // Kept within the quad's own coordinates, which the GPU refuses outside 0 to 1.
      const auto uvAt = [&](Vec2 point) {
        // A quad 100 pixels wide that shows only its first 25 gets a quarter of its texture's
        // width.
        return glm::mix(uv.min, uv.max, glm::clamp((point - rect.min) / rect.size(), Vec2(0), Vec2(1)));
      };
      return Append(paint, toPixels, part, {uvAt(part.min), uvAt(part.max)}, color);
    }
  }
  Append(paint, toPixels, rect, uv, color);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  // The batch comes before the vertices and indices are stored, because a new one takes the
  // present counts as its start.
  Batch& batch = BatchFor(paint);
  std::copy(vertices.begin(), vertices.end(), mVertices.Extend(vertices.size()));
  // The offset is the batch's vertex count before this call: with 4 vertices there already, index
  // 2 becomes 6. The counts may therefore grow only afterwards.
  std::transform(indices.begin(), indices.end(), mIndices.Extend(indices.size()),
                 [&](int index) { return batch.vertexCount + index; });
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
}

void DrawList::Append(const Paint& paint, const Affine& toPixels, const Rect& rect, const Rect& uv,
                      Pixel color) {
  if (toPixels.x.y == 0 && toPixels.y.x == 0) {
    return AppendUpright(paint, toPixels(rect.min), toPixels(rect.max), uv, color);
  }
  Batch& batch = BatchFor(paint);
  Vertex* vertices = mVertices.Extend(4);
  // The corners go round the rectangle in the order that AppendIndices expects, which splits it
  // along the diagonal from the first to the third.
  vertices[0] = {toPixels(rect.min), color, uv.min};
  vertices[1] = {toPixels({rect.max.x, rect.min.y}), color, {uv.max.x, uv.min.y}};
  vertices[2] = {toPixels(rect.max), color, uv.max};
  vertices[3] = {toPixels({rect.min.x, rect.max.y}), color, {uv.min.x, uv.max.y}};
  AppendIndices(batch);
}

DrawList::Batch& DrawList::NewBatch(const Paint& paint) {
  return mBatches.emplace_back(Batch{.paint = paint,
                                     .firstVertex = static_cast<int>(mVertices.count),
                                     .firstIndex = static_cast<int>(mIndices.count)});
}

}  // namespace jv
