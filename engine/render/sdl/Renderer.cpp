#include "engine/render/Renderer.h"

#include <vector>

#include "engine/core/Immortal.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/sdl/Sdl.h"

namespace jv {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect WholePixels(const Rect& rect) {
  const glm::ivec2 min(glm::round(rect.min));
  const glm::ivec2 max(glm::round(rect.max));
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void SetDrawColor(Color color) {
  const Pixel pixel = ToPixel(color);
  SDL_SetRenderDrawColor(sdl::Renderer(), pixel[0], pixel[1], pixel[2], 255);
}

}  // namespace

void Renderer::Present(Vec2 corner, const Texture* surround) {
  SetDrawColor(kBlack);
  SDL_RenderClear(sdl::Renderer());
  if (surround) DrawSurround(*surround);
  if (const Camera* camera = Camera::Main()) Draw(*camera, corner, Screen::size());
  SDL_RenderPresent(sdl::Renderer());
  Texture::UploadAhead();
}

void Renderer::DrawSurround(const Texture& surround) {
  SDL_Renderer* renderer = sdl::Renderer();
  glm::ivec2 window, tile;
  SDL_GetRendererOutputSize(renderer, &window.x, &window.y);
  if (Vec2(window) == Screen::size()) return;
  auto* texture = static_cast<SDL_Texture*>(surround.Prepare(0));
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tile.x, &tile.y) != 0) return;

  // From the middle out, so that the two sides mirror each other.
  const glm::ivec2 first = window / 2 - tile * ((window / 2 + tile - 1) / tile);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const SDL_Color white{255, 255, 255, 255};
  for (int y = first.y; y < window.y; y += tile.y) {
    for (int x = first.x; x < window.x; x += tile.x) {
      const int base = static_cast<int>(vertices.size());
      for (const glm::ivec2 corner :
           {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
        const glm::ivec2 at = glm::ivec2(x, y) + corner * tile;
        vertices.push_back({{static_cast<float>(at.x), static_cast<float>(at.y)},
                            white,
                            {static_cast<float>(corner.x), static_cast<float>(corner.y)}});
      }
      indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
  }
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

Bitmap Renderer::Snapshot(const Camera& camera, int width, int height) {
  const auto target = sdl::CreateTexture(width, height, SDL_TEXTUREACCESS_TARGET);
  const sdl::TargetScope scope(target.get());
  Draw(camera, Vec2(0), Vec2(width, height));
  Bitmap picture(width, height);
  SDL_RenderReadPixels(sdl::Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       picture.pitch());
  return picture;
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
  if (!list.covered()) {
    SetDrawColor(camera.background);
    SDL_RenderFillRect(renderer, nullptr);
  }
  for (const DrawList::Batch& batch : list.batches()) {
    const Paint& paint = batch.paint;
    auto* texture = static_cast<SDL_Texture*>(paint.texture ? paint.texture->Prepare(paint.blur) : nullptr);
    const SDL_Rect clip = WholePixels(paint.clip);
    if ((paint.texture && !texture) || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data()) + batch.firstVertex;
    SDL_RenderGeometry(renderer, texture, vertices, batch.vertexCount,
                       list.indices().data() + batch.firstIndex, batch.indexCount);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
}

}  // namespace jv
