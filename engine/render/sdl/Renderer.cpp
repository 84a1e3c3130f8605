/*
 * Draws a camera's view with SDL, into the window or into a texture to be read back. Present
 * clears the window, lays the surround, draws the main camera's view over it at its corner and
 * shows the frame. Draw does the shared work: a View fills a draw list, the textures of its
 * batches are prepared, and each batch that can be seen becomes one geometry call. Snapshot sends
 * the same Draw into a texture. The draw list and the surround's quads outlive the frame, so each
 * use has to replace their contents first.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/sdl/Sdl.h"

namespace jv {
namespace {

// Draw hands the list's vertices to SDL by a cast, without copying them, so the two layouts must
// agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect WholePixels(const Rect& rect) {
  const glm::ivec2 min(glm::round(rect.min));
  const glm::ivec2 max(glm::round(rect.max));
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The colour's own opacity is dropped, so that what is filled or cleared with it comes out opaque.
void SetDrawColor(Color color) {
  const Pixel pixel = ToPixel(color);
  SDL_SetRenderDrawColor(sdl::Renderer(), pixel[0], pixel[1], pixel[2], 255);
}

constexpr SDL_Color kOpaque{255, 255, 255, 255};
constexpr SDL_Color kClear{0, 0, 0, 0};
constexpr SDL_Color kShadow{0, 0, 0, 110};
// Of the window's shorter side.
constexpr float kShadowReach = 0.03f;

// Rectangles in window pixels, each of one texture or of a colour that changes from its first side to its
// last.
class Quads {
 public:
  // Corners go in as upper left, upper right, lower left, lower right, and the two triangles share
  // the diagonal between the middle two. The second quad, with base 4, gets the indices 4, 5, 6
  // and 5, 7, 6.
  void Add(const Rect& rect, SDL_Color first, SDL_Color last, bool downwards = false) {
    const int base = static_cast<int>(mVertices.size());
    for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      const bool isLast = (downwards ? at.y : at.x) != 0;
      mVertices.push_back({{rect.min.x + at.x * rect.size().x, rect.min.y + at.y * rect.size().y},
                           isLast ? last : first,
                           {at.x, at.y}});
    }
    mIndices.insert(mIndices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
  }

  void Clear() {
    mVertices.clear();
    mIndices.clear();
  }

  void Draw(SDL_Texture* texture) const {
    SDL_RenderGeometry(sdl::Renderer(), texture, mVertices.data(), static_cast<int>(mVertices.size()),
                       mIndices.data(), static_cast<int>(mIndices.size()));
  }

 private:
  std::vector<SDL_Vertex> mVertices;
  std::vector<int> mIndices;
};

}  // namespace

void Renderer::Present(Vec2 corner, const Texture* surround) {
  SetDrawColor(kBlack);
  SDL_RenderClear(sdl::Renderer());
  // The surround goes first, since the camera's view has to cover it.
  if (surround) DrawSurround(*surround, corner);
  if (const Camera* camera = Camera::Main()) Draw(*camera, corner, Screen::size());
  SDL_RenderPresent(sdl::Renderer());
  // Comes after drawing, which has already sent what the visible textures needed, so that the step
  // goes to one still waiting.
  Texture::UploadAhead();
}

void Renderer::DrawSurround(const Texture& surround, Vec2 corner) {
  SDL_Renderer* renderer = sdl::Renderer();
  glm::ivec2 window, tile;
  SDL_GetRendererOutputSize(renderer, &window.x, &window.y);
  if (Vec2(window) == Screen::size()) return;
  // A broken file gives no texture, and the window stays black around the screen.
  auto* texture = static_cast<SDL_Texture*>(surround.Prepare(0));
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tile.x, &tile.y) != 0) return;

  // From the middle out, so that the two sides mirror each other.
  const Vec2 first(window / 2 - tile * ((window / 2 + tile - 1) / tile));
  // Kept between frames, so that drawing the surround allocates nothing.
  Quads& quads = Immortal<Quads>();
  quads.Clear();
  // In a window 1000 wide, tiles of 300 start at 500 - 300 * 2 = -100 and follow at 200, 500 and
  // 800, ending at 1100: as far beyond one side as beyond the other.
  for (float y = first.y; y < static_cast<float>(window.y); y += static_cast<float>(tile.y)) {
    for (float x = first.x; x < static_cast<float>(window.x); x += static_cast<float>(tile.x))
      quads.Add({{x, y}, Vec2(x, y) + Vec2(tile)}, kOpaque, kOpaque);
  }
  quads.Draw(texture);

  // The screen lies on the surround and casts a soft shadow on the two sides that it leaves free.
  const Vec2 size = Screen::size();
  const float reach = static_cast<float>(std::min(window.x, window.y)) * kShadowReach;
  quads.Clear();
  // A corner moved in from the left means free strips at the left and right; otherwise they are
  // above and below. Each shadow is darkest against the screen and fades outwards.
  if (corner.x > 0) {
    quads.Add({{corner.x - reach, corner.y}, {corner.x, corner.y + size.y}}, kClear, kShadow);
    quads.Add({{corner.x + size.x, corner.y}, {corner.x + size.x + reach, corner.y + size.y}}, kShadow,
              kClear);
  } else {
    quads.Add({{corner.x, corner.y - reach}, {corner.x + size.x, corner.y}}, kClear, kShadow, true);
    quads.Add({{corner.x, corner.y + size.y}, {corner.x + size.x, corner.y + size.y + reach}}, kShadow,
              kClear, true);
  }
  // Without a texture, SDL blends by the renderer's draw blend mode, set in OpenRenderer.
  // Unblended, the clear ends would come out black.
  quads.Draw(nullptr);
}

void Renderer::OpenOffscreen() {
  const glm::ivec2 size(Screen::size());
  sdl::OpenHiddenRenderer(size.x, size.y);
}

void Renderer::Finish() {
  // Reading a pixel back waits for the drawing before it.
  Pixel pixel{};
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(sdl::Renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof pixel);
}

void Renderer::PrepareForPlainColours() {
  // Asking for the renderer would open a hidden one if there were none yet.
  if (!sdl::HasRenderer()) return;
  // Wholly clear, so that the triangle goes through SDL as a draw without a texture but changes no
  // pixel.
  const SDL_Vertex corners[] = {{{0, 0}, kClear, {0, 0}}, {{1, 0}, kClear, {0, 0}}, {{0, 1}, kClear, {0, 0}}};
  SDL_RenderGeometry(sdl::Renderer(), nullptr, corners, 3, nullptr, 0);
}

Bitmap Renderer::Snapshot(const Camera& camera, int width, int height) {
  return sdl::ReadBack(width, height, [&] { Draw(camera, Vec2(0), Vec2(width, height)); });
}

void Renderer::Draw(const Camera& camera, Vec2 corner, Vec2 size) {
  SDL_Renderer* renderer = sdl::Renderer();
  DrawList& list = Immortal<DrawList>();
  View(camera, size).Draw(list);
  // Blurring changes the render target, which would undo the viewport.
  for (const DrawList::Batch& batch : list.batches()) {
    if (batch.paint.texture) batch.paint.texture->Prepare(batch.paint.blur);
  }

  const SDL_Rect viewport = WholePixels({corner, corner + size});
  SDL_RenderSetViewport(renderer, &viewport);
  // An empty background needs no fill. One that covers the whole view is filled with a null
  // rectangle, which SDL takes as the entire viewport, so rounding cannot leave an edge bare.
  if (const Rect& background = list.background(); !background.empty()) {
    SetDrawColor(camera.background);
    const SDL_Rect part = WholePixels(background);
    SDL_RenderFillRect(renderer, background == Rect{Vec2(0), size} ? nullptr : &part);
  }
  for (const DrawList::Batch& batch : list.batches()) {
    const Paint& paint = batch.paint;
    auto* texture = static_cast<SDL_Texture*>(paint.texture ? paint.texture->Prepare(paint.blur) : nullptr);
    const SDL_Rect clip = WholePixels(paint.clip);
    // Without its texture a batch would be drawn as plain coloured shapes, so it is left out. A
    // clip may also round to nothing: from 10.0 to 10.4 is no pixel wide.
    if ((paint.texture && !texture) || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    // A batch's indices count from its own first vertex, as SDL is given a pointer to that one.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data()) + batch.firstVertex;
    SDL_RenderGeometry(renderer, texture, vertices, batch.vertexCount,
                       list.indices().data() + batch.firstIndex, batch.indexCount);
  }
  // Lifts the clip and the viewport, which would otherwise confine whatever is drawn next to this
  // view.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
}

}  // namespace jv
