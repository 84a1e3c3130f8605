#include "engine/render/Texture.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/PackagedAssets.h"
#include "engine/core/Faults.h"
#include "engine/host/Screen.h"
#include "engine/render/sdl/Sdl.h"

namespace jv {
namespace {

// Up to this width the half-size pictures have about a pixel for each of the screen's. They need a quarter of
// the memory, and the full ones would shimmer, since there are no mipmaps.
constexpr int kWidestSmallScreen = 640;

sdl::Handle<SDL_Texture> Upload(const Bitmap& bitmap) {
  auto texture = sdl::CreateTexture(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
  return texture;
}

}  // namespace

struct Texture::OnCard {
  sdl::Handle<SDL_Texture> sharp;
  sdl::Handle<SDL_Texture> blurred;
  float blur = 0;
  bool tried = false;
  int firstStaleRow = 0;
  int endOfStaleRows = 0;
};

Texture::Texture() : mOnCard(std::make_unique<OnCard>()) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
  const std::string name = "textures/" + path;
  const Json description = ReadJsonAsset(name + ".json");
  auto texture = std::make_shared<Texture>();
  texture->mSize = Fields(Field(&description, name + ".json"))["size"].As<Vec2>();
  texture->mFile =
      PackagedAssets::PathOf(name + (Screen::width() <= kWidestSmallScreen ? ".half.png" : ".png"));
  return texture;
}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels) {
  auto texture = std::make_shared<Texture>();
  texture->mSize = Vec2(pixels.width, pixels.height);
  texture->mPixels = std::move(pixels);
  return texture;
}

Bitmap Texture::ReadPixels() const { return mFile.empty() ? mPixels : Bitmap::Load(mFile); }

Bitmap& Texture::EditRows(int first, int count) {
  OnCard& card = *mOnCard;
  card.firstStaleRow = card.endOfStaleRows > 0 ? std::min(card.firstStaleRow, first) : first;
  card.endOfStaleRows = std::max(card.endOfStaleRows, first + count);
  return mPixels;
}

void* Texture::Prepare(float blur) const {
  OnCard& card = *mOnCard;
  if (!card.tried) {
    card.tried = true;
    Faults::Guard(nullptr,
                  [&] { card.sharp = mFile.empty() ? Upload(mPixels) : Upload(Bitmap::Load(mFile)); });
  } else if (card.sharp && card.endOfStaleRows > 0) {
    const SDL_Rect rows{0, card.firstStaleRow, mPixels.width, card.endOfStaleRows - card.firstStaleRow};
    SDL_UpdateTexture(card.sharp.get(), &rows, &mPixels.At(0, rows.y), mPixels.pitch());
    card.blurred = nullptr;
  }
  card.endOfStaleRows = 0;
  if (blur <= 0 || !card.sharp) return card.sharp.get();

  if (!card.blurred || card.blur != blur) {
    int width = 0;
    SDL_QueryTexture(card.sharp.get(), nullptr, nullptr, &width, nullptr);
    card.blurred = sdl::Blur(card.sharp.get(), blur * static_cast<float>(width) / mSize.x);
    card.blur = blur;
  }
  return card.blurred.get();
}

}  // namespace jv
