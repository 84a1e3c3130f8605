#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/core/Workers.h"
#include "engine/render/sdl/Sdl.h"

namespace jv {

sdl::Handle<SDL_Surface> sdl::View(const Bitmap& bitmap) {
  return sdl::Handle<SDL_Surface>(sdl::Checked(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                         bitmap.height, 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32),
      "view a bitmap"));
}

sdl::Handle<SDL_Surface> sdl::Decode(const std::string& path) {
  // SDL_image would set itself up at its first use, but not safely on two threads at once.
  [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
  // SDL keeps an error message for each thread, and frees it by itself only for the threads that it started.
  thread_local const struct FreeSdlErrors {
    ~FreeSdlErrors() { SDL_TLSCleanup(); }
  } freeErrors{};
  Handle<SDL_Surface> decoded(IMG_Load(path.c_str()));
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!decoded) throw AssetError(path + ": cannot be read as an image: " + SDL_GetError());
  return decoded;
}

Bitmap Bitmap::Load(const std::string& path) {
  const sdl::Handle<SDL_Surface> decoded = sdl::Decode(path);
  Bitmap bitmap(decoded->w, decoded->h);
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(decoded.get(), nullptr, sdl::View(bitmap).get(), nullptr);
  return bitmap;
}

std::vector<Pixel> AlphaBitmap::ToPixels(int first, int count) const {
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * count);
  const auto start = alpha.begin() + static_cast<std::ptrdiff_t>(first) * width;
  std::transform(start, start + static_cast<std::ptrdiff_t>(pixels.size()), pixels.begin(),
                 [](std::uint8_t opacity) {
                   return Pixel{255, 255, 255, opacity};
                 });
  return pixels;
}

std::future<Bitmap> Bitmap::StartLoading(const std::string& path) {
  return Workers::Run([path] { return Load(path); });
}

std::string Bitmap::EncodePng() const {
  // More than PNG needs even for pixels that do not compress.
  std::string bytes(2 * pixels.size() * sizeof(Pixel) + 1024, '\0');
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
      sdl::Checked(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), "encode a PNG"), SDL_RWclose);
  if (IMG_SavePNG_RW(sdl::View(*this).get(), stream.get(), 0) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  }
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

}  // namespace jv
