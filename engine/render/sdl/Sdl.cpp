#include "engine/render/sdl/Sdl.h"

namespace jv::sdl {
namespace {

// Never destroyed: textures may be held until the process ends.
SDL_Renderer* sRenderer = nullptr;

}  // namespace

void OpenRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  sRenderer =
      Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE), "draw");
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

Handle<SDL_Texture> CreateTexture(int width, int height, SDL_TextureAccess access) {
  Handle<SDL_Texture> texture(Checked(
      SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height), "make a texture"));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace jv::sdl
