#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/PackagedAssets.h"
#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/host/Screen.h"
#include "engine/render/sdl/Sdl.h"

namespace jv {
namespace {

// Up to this width the half-size pictures have about a pixel for each of the screen's. They need a quarter of
// the memory, and the full ones would shimmer, since there are no mipmaps.
constexpr int kWidestSmallScreen = 640;

// The card takes about this many pixels of a texture a frame, and gives back as many of those no longer used.
constexpr int kPixelsPerStrip = 512 * 1024;

// The loaded textures that may not be wholly on the card yet.
using Arriving = std::vector<std::weak_ptr<Texture>>;
// The card's copies of textures that are gone, destroyed over the frames ahead: destroying a large one takes
// a millisecond, and a scene that is replaced gives back several at once, in a frame that has much else to
// do.
struct Retired {
  // From the frames before, to be destroyed a strip's worth a frame.
  std::vector<sdl::Handle<SDL_Texture>> due;
  // From this frame, which they wait out.
  std::vector<sdl::Handle<SDL_Texture>> fresh;
};

void DestroySomeRetired() {
  Retired& retired = Immortal<Retired>();
  for (int pixels = 0; !retired.due.empty() && pixels < kPixelsPerStrip; retired.due.pop_back()) {
    int width = 0, height = 0;
    SDL_QueryTexture(retired.due.back().get(), nullptr, nullptr, &width, &height);
    pixels += width * height;
  }
  std::ranges::move(retired.fresh, std::back_inserter(retired.due));
  retired.fresh.clear();
}

}  // namespace

struct Texture::OnCard {
  // Takes the picture from its decoder, waiting for it if need be.
  void Receive() {
    Faults::Guard(nullptr, [this] {
      decoded = decoding.get();
      Allocate(decoded->w, decoded->h);
    });
  }

  void Allocate(int width, int height) {
    sharp = sdl::CreateTexture(width, height, SDL_TEXTUREACCESS_STATIC);
    firstStaleRow = 0;
    endOfStaleRows = height;
  }

  bool isStale() const { return firstStaleRow < endOfStaleRows; }

  void Upload(const SDL_Surface& source, int mostRows) {
    const SDL_Rect rows{0, firstStaleRow, source.w, std::min(mostRows, endOfStaleRows - firstStaleRow)};
    SDL_UpdateTexture(sharp.get(), &rows, static_cast<const char*>(source.pixels) + rows.y * source.pitch,
                      source.pitch);
    firstStaleRow += rows.h;
    blurred = nullptr;
    // Freeing a large picture takes milliseconds.
    if (!isStale() && decoded)
      sdl::QueueForPictures(std::packaged_task<void()>([freed = std::move(decoded)] {}));
  }

  std::future<sdl::Handle<SDL_Surface>> decoding;
  sdl::Handle<SDL_Surface> decoded;
  sdl::Handle<SDL_Texture> sharp;
  sdl::Handle<SDL_Texture> blurred;
  float blur = 0;
  int firstStaleRow = 0;
  int endOfStaleRows = 0;
};

Texture::Texture() : mOnCard(std::make_unique<OnCard>()) {}

Texture::~Texture() {
  if (!sdl::HasRenderer()) return;
  // Freeing a large picture takes a millisecond.
  if (mPixels.pixels.size() >= kPixelsPerStrip)
    sdl::QueueForPictures(std::packaged_task<void()>([freed = std::move(mPixels)] {}));
  for (sdl::Handle<SDL_Texture>* copy : {&mOnCard->sharp, &mOnCard->blurred}) {
    if (*copy) Immortal<Retired>().fresh.push_back(std::move(*copy));
  }
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
  const std::string name = "textures/" + path;
  const Json description = ReadJsonAsset(name + ".json");
  auto texture = std::make_shared<Texture>();
  Fields fields(Field(&description, name + ".json"));
  texture->mSize = fields["size"].As<Vec2>();
  fields.Read("opaque", texture->mOpaque);
  texture->mFile =
      PackagedAssets::PathOf(name + (Screen::width() <= kWidestSmallScreen ? ".half.png" : ".png"));
  if (sdl::HasRenderer()) {
    texture->mOnCard->decoding = sdl::OnPictureThread([file = texture->mFile] { return sdl::Decode(file); });
    Immortal<Arriving>().push_back(texture);
  } else {
    texture->mOnCard->decoding = std::async(std::launch::deferred, sdl::Decode, texture->mFile);
  }
  return texture;
}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels) {
  auto texture = std::make_shared<Texture>();
  texture->mSize = Vec2(pixels.width, pixels.height);
  texture->mOpaque = std::ranges::all_of(pixels.pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
  texture->mPixels = std::move(pixels);
  // On the card at once, and sent there a strip a frame until it is first drawn.
  if (sdl::HasRenderer()) {
    OnCard& card = *texture->mOnCard;
    Faults::Guard(nullptr, [&] { card.Allocate(texture->mPixels.width, texture->mPixels.height); });
    Immortal<Arriving>().push_back(texture);
  }
  return texture;
}

Bitmap Texture::ReadPixels() const { return mFile.empty() ? mPixels : Bitmap::Load(mFile); }

Bitmap& Texture::EditRows(int first, int count) {
  mOpaque = false;
  OnCard& card = *mOnCard;
  const bool stale = card.isStale();
  card.firstStaleRow = stale ? std::min(card.firstStaleRow, first) : first;
  card.endOfStaleRows = stale ? std::max(card.endOfStaleRows, first + count) : first + count;
  return mPixels;
}

Bitmap& Texture::ReplaceWithOpaquePixels() {
  Bitmap& pixels = EditPixels();
  mOpaque = true;
  return pixels;
}

void* Texture::Prepare(float blur) const {
  OnCard& card = *mOnCard;
  if (card.decoding.valid()) card.Receive();
  if (mFile.empty() && !card.sharp)
    Faults::Guard(nullptr, [&] { card.Allocate(mPixels.width, mPixels.height); });
  if (card.sharp && card.isStale())
    card.Upload(card.decoded ? *card.decoded : *sdl::View(mPixels), card.endOfStaleRows);
  if (blur <= 0 || !card.sharp) return card.sharp.get();

  if (!card.blurred || card.blur != blur) {
    int width = 0;
    SDL_QueryTexture(card.sharp.get(), nullptr, nullptr, &width, nullptr);
    card.blurred = sdl::Blur(card.sharp.get(), blur * static_cast<float>(width) / mSize.x);
    card.blur = blur;
  }
  return card.blurred.get();
}

void Texture::UploadAhead() {
  DestroySomeRetired();
  Arriving& arriving = Immortal<Arriving>();
  for (auto entry = arriving.begin(); entry != arriving.end();) {
    const std::shared_ptr<Texture> texture = entry->lock();
    OnCard* card = texture ? texture->mOnCard.get() : nullptr;
    if (card && card->sharp && card->isStale()) {
      const sdl::Handle<SDL_Surface> created = card->decoded ? nullptr : sdl::View(texture->mPixels);
      const SDL_Surface& source = card->decoded ? *card->decoded : *created;
      return card->Upload(source, kPixelsPerStrip / source.w + 1);
    }
    if (!card || !card->decoding.valid()) {
      entry = arriving.erase(entry);
    } else if (card->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      return card->Receive();
    } else {
      ++entry;
    }
  }
}

}  // namespace jv
