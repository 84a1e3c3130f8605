#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/Bitmap.h"

namespace jv::sdl {

struct Deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
template <class T>
using Handle = std::unique_ptr<T, Deleter>;

// Passes on what SDL made, or throws with SDL's reason for not making it.
template <class T>
T* Checked(T* made, const char* what) {
  if (!made) throw std::runtime_error(std::string("cannot ") + what + ": " + SDL_GetError());
  return made;
}

// Makes the window's renderer the one that everything is drawn with.
void OpenRenderer(SDL_Window* window);
// Draws into a window of the offscreen driver, which shows nothing.
void OpenHiddenRenderer(int width, int height);
bool HasRenderer();
// With no window, the first call makes a renderer that needs no display.
SDL_Renderer* Renderer();

// The image's pixels, laid out as a Bitmap's. Throws AssetError if the file is no image. Safe on any
// thread.
Handle<SDL_Surface> Decode(const std::string& path);
// A surface over the bitmap's own pixels.
Handle<SDL_Surface> View(const Bitmap& bitmap);
Handle<SDL_Texture> CreateTexture(int width, int height, SDL_TextureAccess access,
                                  SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGBA32);

// Draws into a texture for as long as it lives.
class TargetScope {
 public:
  explicit TargetScope(SDL_Texture* target) : mPrevious(SDL_GetRenderTarget(Renderer())) {
    SDL_SetRenderTarget(Renderer(), target);
  }
  TargetScope(const TargetScope&) = delete;
  ~TargetScope() { SDL_SetRenderTarget(Renderer(), mPrevious); }

 private:
  SDL_Texture* mPrevious;
};

// What `draw` draws into a texture of this size, read back.
Bitmap ReadBack(int width, int height, const std::function<void()>& draw);

// A Gaussian blur of an opaque texture, with the deviation in its pixels. The result may be smaller than the
// source.
Handle<SDL_Texture> Blur(SDL_Texture* source, float deviation);

}  // namespace jv::sdl
