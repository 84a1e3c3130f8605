#include "engine/render/Renderer.h"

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

void Renderer::Present(Vec2 corner) {
  SetDrawColor(kBlack);
  SDL_RenderClear(sdl::Renderer());
  if (const Camera* camera = Camera::Main()) Draw(*camera, corner, Screen::size());
  SDL_RenderPresent(sdl::Renderer());
  Texture::UploadAhead();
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
  SetDrawColor(camera.background);
  SDL_RenderFillRect(renderer, nullptr);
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
