#include <algorithm>
#include <cmath>

#include "engine/render/sdl/Sdl.h"

namespace jv::sdl {
namespace {

// A wider blur is done on a smaller copy, which keeps the number of taps low.
constexpr float kWidestDeviation = 3;

Handle<SDL_Texture> Copy(SDL_Texture* source, int width, int height) {
  Handle<SDL_Texture> copy = CreateTexture(width, height, SDL_TEXTUREACCESS_TARGET);
  const TargetScope scope(copy.get());
  SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, 255);
  SDL_RenderClear(Renderer());
  SDL_RenderCopy(Renderer(), source, nullptr, nullptr);
  return copy;
}

// There are no shaders, so the taps are shifted copies, each blended in by its share of the weights so far.
Handle<SDL_Texture> BlurAlong(SDL_Texture* source, SDL_Rect area, SDL_Point axis, float deviation) {
  Handle<SDL_Texture> result = Copy(source, area.w, area.h);
  const TargetScope scope(result.get());
  float weightSoFar = 1;
  for (int distance = 1; distance <= std::ceil(2.5f * deviation); ++distance) {
    const float weight = std::exp(-0.5f * distance * distance / (deviation * deviation));
    for (const int offset : {distance, -distance}) {
      weightSoFar += weight;
      SDL_SetTextureAlphaMod(source, static_cast<Uint8>(std::lround(255 * weight / weightSoFar)));
      const SDL_Rect shifted{axis.x * offset, axis.y * offset, area.w, area.h};
      SDL_RenderCopy(Renderer(), source, nullptr, &shifted);
    }
  }
  SDL_SetTextureAlphaMod(source, 255);
  return result;
}

}  // namespace

Handle<SDL_Texture> Blur(SDL_Texture* source, float deviation) {
  SDL_Rect area{};
  SDL_QueryTexture(source, nullptr, nullptr, &area.w, &area.h);
  Handle<SDL_Texture> smaller;
  for (; deviation > kWidestDeviation; deviation /= 2) {
    area.w = std::max(area.w / 2, 1);
    area.h = std::max(area.h / 2, 1);
    smaller = Copy(source, area.w, area.h);
    source = smaller.get();
  }
  return BlurAlong(BlurAlong(source, area, {1, 0}, deviation).get(), area, {0, 1}, deviation);
}

}  // namespace jv::sdl
