#pragma once

#include <algorithm>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vector_relational.hpp>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Affine.h"
#include "engine/render/Bitmap.h"

namespace jv {

class Texture;

// How triangles are drawn. Those in a row that share it go to the GPU in one draw call.
struct Paint {
  // None for a plain colour.
  const Texture* texture = nullptr;
  // In pixels.
  Rect clip;
  // The deviation of a Gaussian blur of the texture, in canvas units.
  float blur = 0;

  bool operator==(const Paint&) const = default;
};

struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

// The texture coordinates of a whole texture.
inline constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

inline Pixel ToPixel(Color color) {
  // Four at once: the drawing of every quad makes one.
  const glm::u8vec4 bytes(glm::clamp(Vec4(color.r, color.g, color.b, color.a) * 256.0f, 0.0f, 255.0f));
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// One frame's triangles, in pixels from the upper left corner. It keeps its memory from frame to frame.
class DrawList {
 public:
  // Its indices count from its first vertex, so that a draw call is handed, and checks, only its own
  // vertices.
  struct Batch {
    Paint paint;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  // Empties the list for a render target of this size.
  void Begin(Vec2 targetSize);
  // Says that something opaque is about to fill these pixels, which hide what came before. If they hold the
  // centre of every pixel of the target, that is dropped, and the target needs no background. Otherwise what
  // they hide of each batch is cut away: by its clip where what is left is a rectangle, and where it is not,
  // if they hide enough of the batch to pay for the draw calls, by drawing the batch in the bands round them.
  void Cover(const Rect& pixels);
  // Whether an opaque fill of this size in pixels may hide enough to cut away: one that crosses the whole
  // target hides a rectangle of what came before, and one smaller than a sixteenth of the target, which most
  // are, is not worth the draw calls. They cost no more than this test.
  bool MayCover(Vec2 size) const {
    return size.x > mTarget.max.x - 1 || size.y > mTarget.max.y - 1 || size.x * size.y >= WorthCutting();
  }
  // Leaves out a quad that cannot be seen, and cuts an upright one to its clip.
  void AddQuad(const Paint& paint, const Affine& toPixels, const Rect& rect, const Rect& uv, Pixel color);
  void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices);

  std::span<const Vertex> vertices() const { return mVertices.used(); }
  std::span<const int> indices() const { return mIndices.used(); }
  const std::vector<Batch>& batches() const { return mBatches; }
  // The pixels that the batch's triangles reach, whatever its clip.
  Rect Bounds(const Batch& batch) const;
  // The part of the target that needs the background, which is empty where the first triangles fill it.
  const Rect& background() const { return mBackground; }

 private:
  // The fewest pixels of a batch that an opaque fill must hide for the batch to be drawn in bands round it:
  // each band is a draw call of all its triangles, which the GPU mostly clips away.
  float WorthCutting() const { return mTarget.max.x * mTarget.max.y / 16; }

  // The batch that the next triangles of this paint join.
  Batch& BatchFor(const Paint& paint) {
    return mBatches.empty() || mBatches.back().paint != paint ? NewBatch(paint) : mBatches.back();
  }
  Batch& NewBatch(const Paint& paint);
  // Adds the quad as it stands.
  void Append(const Paint& paint, const Affine& toPixels, const Rect& rect, const Rect& uv, Pixel color);
  // An upright quad's two other corners share their coordinates with these.
  void AppendUpright(const Paint& paint, Vec2 lowerLeft, Vec2 upperRight, const Rect& uv, Pixel color) {
    Batch& batch = BatchFor(paint);
    // Written in place rather than through AddTriangles: most of what a frame draws is quads.
    Vertex* vertices = mVertices.Extend(4);
    vertices[0] = {lowerLeft, color, uv.min};
    vertices[1] = {{upperRight.x, lowerLeft.y}, color, {uv.max.x, uv.min.y}};
    vertices[2] = {upperRight, color, uv.max};
    vertices[3] = {{lowerLeft.x, upperRight.y}, color, {uv.min.x, uv.max.y}};
    AppendIndices(batch);
  }
  // A quad's two triangles, for the four vertices last added.
  void AppendIndices(Batch& batch) {
    // Each straight to its place: gathered first, they would be read back whole before they were written,
    // and PanelFrame/technology took 1.07 times as long (January 2027).
    const int first = batch.vertexCount;
    int* indices = mIndices.Extend(6);
    indices[0] = first;
    indices[1] = first + 1;
    indices[2] = first + 2;
    indices[3] = first;
    indices[4] = first + 2;
    indices[5] = first + 3;
    batch.vertexCount += 4;
    batch.indexCount += 6;
  }

  // Memory that only grows. Its first `count` elements are the list's and the rest wait for later frames,
  // so that adding one is a store rather than a call.
  template <class T>
  struct Store {
    std::vector<T> memory;
    std::size_t count = 0;

    T* Extend(std::size_t more) {
      if (count + more > memory.size()) memory.resize(std::max(count + more, memory.size() * 2));
      T* added = memory.data() + count;
      count += more;
      return added;
    }
    std::span<const T> used() const { return {memory.data(), count}; }
  };

  Rect mTarget;
  Rect mBackground;
  Store<Vertex> mVertices;
  Store<int> mIndices;
  std::vector<Batch> mBatches;
};

}  // namespace jv
