/*
 * Keeps the one SDL renderer of the process and makes the textures that are drawn with it. It is
 * opened for a window, or by the first call of Renderer if none has been opened by then.
 */
#include "engine/render/sdl/Sdl.h"

#include "engine/core/Heap.h"

namespace jv::sdl {
namespace {

// Never destroyed: textures may be held until the process ends.
SDL_Renderer* sRenderer = nullptr;

}  // namespace

void OpenRenderer(SDL_Window* window) {
  // SDL reads this hint as it makes a texture, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  sRenderer =
      Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE), "draw");
  // Holds for fills and shapes without a texture; textures carry a blend mode of their own, which
  // CreateTexture sets.
  SDL_SetRenderDrawBlendMode(sRenderer, SDL_BLENDMODE_BLEND);
}

bool HasRenderer() { return sRenderer != nullptr; }

void OpenHiddenRenderer(int width, int height) {
  SDL_VideoInit("offscreen");
  OpenRenderer(
      Checked(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN), "draw without a display"));
}

SDL_Renderer* Renderer() {
  if (!sRenderer) OpenHiddenRenderer(16, 16);
  return sRenderer;
}

Handle<SDL_Texture> CreateTexture(int width, int height, SDL_TextureAccess access,
                                  SDL_PixelFormatEnum format) {
  Handle<SDL_Texture> texture;
  {
    const Heap::Resident resident;
    texture.reset(Checked(SDL_CreateTexture(Renderer(), format, access, width, height), "make a texture"));
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

Bitmap ReadBack(int width, int height, const std::function<void()>& draw) {
  const Handle<SDL_Texture> target = CreateTexture(width, height, SDL_TEXTUREACCESS_TARGET);
  // Declared after the texture, so that the previous target is back in place before the texture is
  // destroyed.
  const TargetScope scope(target.get());
  draw();
  Bitmap picture(width, height);
  // Reads from the current target, so it must come while `scope` lives.
  SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.pitch());
  return picture;
}

}  // namespace jv::sdl
