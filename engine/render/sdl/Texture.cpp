#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/assets/PackagedAssets.h"
#include "engine/core/Faults.h"
#include "engine/core/FrameStep.h"
#include "engine/core/FreeLater.h"
#include "engine/core/Heap.h"
#include "engine/core/Immortal.h"
#include "engine/core/Workers.h"
#include "engine/render/sdl/Sdl.h"

namespace jv {
namespace {

// The upload budget: the GPU takes about this many pixels of a texture a frame, and gives back as many of
// those no longer used.
constexpr int kUploadBudgetPixels = 512 * 1024;
// The texture that is uploaded to the GPU and the one decoded ahead of it: a decoded image waits in memory
// for its upload, and the upload, within its budget a frame, is the slower.
constexpr int kMostInFlight = 2;
// The software driver's copy of a picture pads its rows, and its height, a little beyond the RGBA pixels.
constexpr std::size_t kDriverPadding = 64 * 1024;

// The loaded textures that may not be wholly on the GPU yet.
using Arriving = std::vector<std::weak_ptr<Texture>>;

}  // namespace

struct Texture::OnGpu {
  void StartDecoding(const std::string& file) {
    due = false;
    decoding = Workers::Run([file] { return sdl::Decode(file); });
  }

  // Takes the decoded image, and has the heap's memory for its GPU copy faulted in ahead.
  void TakeDecoded() {
    Faults::Guard(nullptr, [&] { decoded = decoding.get(); });
    if (decoded)
      room.emplace(static_cast<std::size_t>(decoded->w) * decoded->h * sizeof(Pixel) + kDriverPadding);
  }

  // Makes the image's GPU copy, taking the image from its decoder, waiting for it if need be, or decoding it
  // here if it was not begun.
  void Receive(const std::string& file) {
    Faults::Guard(nullptr, [&] {
      if (!decoded) decoded = std::exchange(due, false) ? sdl::Decode(file) : decoding.get();
      room.reset();
      Allocate(decoded->w, decoded->h);
    });
  }

  bool isWaitingForPixels() const { return due || decoding.valid() || room; }

  void Allocate(int width, int height) {
    sharp = sdl::CreateTexture(width, height, SDL_TEXTUREACCESS_STATIC);
    firstStaleRow = 0;
    endOfStaleRows = height;
  }

  bool isStale() const { return firstStaleRow < endOfStaleRows; }

  // Destroying a copy on the GPU takes as long as freeing a large image.
  void Release() {
    for (sdl::Handle<SDL_Texture>* copy : {&sharp, &blurred}) {
      int width = 0, height = 0;
      if (!*copy || SDL_QueryTexture(copy->get(), nullptr, nullptr, &width, &height) != 0) continue;
      FreeLater::OnMainThread(std::move(*copy), static_cast<std::size_t>(width) * height * sizeof(Pixel));
    }
  }

  void Upload(const SDL_Surface& source, int mostRows) {
    const int count = std::min(mostRows, endOfStaleRows - firstStaleRow);
    Send(static_cast<const char*>(source.pixels) + firstStaleRow * source.pitch, source.pitch, source.w,
         count);
  }

  // A few rows at a time, so that the white pixels made for them stay small.
  void Upload(const AlphaBitmap& alpha, int mostRows) {
    constexpr int kPixelsAtOnce = 64 * 1024;
    for (int left = std::min(mostRows, endOfStaleRows - firstStaleRow); left > 0;) {
      const int count = std::min(left, std::max(1, kPixelsAtOnce / alpha.width));
      const std::vector<Pixel> rows = alpha.ToPixels(firstStaleRow, count);
      Send(rows.data(), alpha.width * static_cast<int>(sizeof(Pixel)), alpha.width, count);
      left -= count;
    }
  }

  void Send(const void* pixels, int pitch, int width, int count) {
    const SDL_Rect rows{0, firstStaleRow, width, count};
    SDL_UpdateTexture(sharp.get(), &rows, pixels, pitch);
    firstStaleRow += rows.h;
    blurred = nullptr;
    // Freeing a large image takes milliseconds.
    if (!isStale() && decoded) FreeLater::Aside(std::move(decoded));
  }

  // Pixels that went to the GPU alone, which are opaque, so that drawing them leaves them as they are.
  Bitmap ReadBack() const {
    int width = 0, height = 0;
    SDL_QueryTexture(sharp.get(), nullptr, nullptr, &width, &height);
    return sdl::ReadBack(width, height,
                         [&] { SDL_RenderCopy(sdl::Renderer(), sharp.get(), nullptr, nullptr); });
  }

  // A file's texture is due from its loading until its decoding begins, when it is next in line or drawn.
  bool due = false;
  std::future<sdl::Handle<SDL_Surface>> decoding;
  sdl::Handle<SDL_Surface> decoded;
  // Between the image's decoding and its GPU copy.
  std::optional<Heap::Prefaulted> room;
  sdl::Handle<SDL_Texture> sharp;
  sdl::Handle<SDL_Texture> blurred;
  // For a texture for frames made in a window: its frames go to the GPU as planes of Y, U and V, a byte and
  // a half a pixel where RGBA takes four, and SDL's renderer converts them to RGB as it draws, with the
  // mapping that it was made with.
  bool framesInPlanes = false;
  YuvPlanes::Colours colours{};
  float blur = 0;
  int firstStaleRow = 0;
  int endOfStaleRows = 0;
};

Texture::Texture() : mOnGpu(std::make_unique<OnGpu>()) {}

Texture::~Texture() {
  if (!sdl::HasRenderer()) return;
  // Freeing a large image takes a millisecond.
  if (mPixels.pixels.size() >= kUploadBudgetPixels) FreeLater::Aside(std::move(mPixels));
  mOnGpu->Release();
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
  const std::string name = "textures/" + path;
  const Json description = ReadJsonAsset(name + ".json");
  auto texture = std::make_shared<Texture>();
  Fields fields(Field(&description, name + ".json"));
  texture->mSize = fields["size"].As<Vec2>();
  fields.Read("opaque", texture->mOpaque);
  texture->mFile = PackagedAssets::PathForScreen(name, ".png");
  if (sdl::HasRenderer()) {
    texture->mOnGpu->due = true;
    Immortal<Arriving>().push_back(texture);
  } else {
    texture->mOnGpu->decoding = std::async(std::launch::deferred, sdl::Decode, texture->mFile);
  }
  return texture;
}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels) {
  auto texture = std::make_shared<Texture>();
  texture->mSize = Vec2(pixels.width, pixels.height);
  texture->mOpaque = std::ranges::all_of(pixels.pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
  texture->mPixels = std::move(pixels);
  SendWhenCreated(texture);
  return texture;
}

std::shared_ptr<Texture> Texture::CreateForFrames(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->mSize = Vec2(width, height);
  texture->mOnGpu->framesInPlanes = sdl::HasRenderer();
  return texture;
}

std::shared_ptr<Texture> Texture::Create(AlphaBitmap alpha) {
  auto texture = std::make_shared<Texture>();
  texture->mSize = Vec2(alpha.width, alpha.height);
  texture->mAlpha = std::move(alpha);
  SendWhenCreated(texture);
  return texture;
}

// On the GPU at once, and uploaded there within the budget of each frame until it is first drawn.
void Texture::SendWhenCreated(const std::shared_ptr<Texture>& texture) {
  if (!sdl::HasRenderer()) return;
  OnGpu& gpu = *texture->mOnGpu;
  const Vec2 size = texture->mSize;
  Faults::Guard(nullptr, [&] { gpu.Allocate(static_cast<int>(size.x), static_cast<int>(size.y)); });
  Immortal<Arriving>().push_back(texture);
}

Bitmap Texture::ReadPixels() const {
  if (!mFile.empty()) return Bitmap::Load(mFile);
  if (mAlpha.alpha.empty()) return mPixels.pixels.empty() && mOnGpu->sharp ? mOnGpu->ReadBack() : mPixels;
  Bitmap white(mAlpha.width, mAlpha.height);
  white.pixels = mAlpha.ToPixels(0, mAlpha.height);
  return white;
}

void Texture::MarkStale(int first, int count) {
  mOpaque = false;
  OnGpu& gpu = *mOnGpu;
  const bool stale = gpu.isStale();
  gpu.firstStaleRow = stale ? std::min(gpu.firstStaleRow, first) : first;
  gpu.endOfStaleRows = stale ? std::max(gpu.endOfStaleRows, first + count) : first + count;
}

Bitmap& Texture::EditRows(int first, int count) {
  MarkStale(first, count);
  return mPixels;
}

AlphaBitmap& Texture::EditAlphaRows(int first, int count) {
  MarkStale(first, count);
  return mAlpha;
}

void Texture::GrowAlpha(int height) {
  const int rows = mAlpha.height;
  mAlpha.alpha.resize(static_cast<std::size_t>(mAlpha.width) * height);
  mAlpha.height = height;
  mSize.y = static_cast<float>(height);
  OnGpu& gpu = *mOnGpu;
  if (!gpu.sharp) return;
  gpu.Release();
  Faults::Guard(nullptr, [&] { gpu.Allocate(mAlpha.width, height); });
  gpu.endOfStaleRows = rows;
}

void Texture::UploadSome(int mostPixels) const {
  OnGpu& gpu = *mOnGpu;
  if (gpu.decoded) return gpu.Upload(*gpu.decoded, mostPixels / gpu.decoded->w + 1);
  if (!mAlpha.alpha.empty()) return gpu.Upload(mAlpha, mostPixels / mAlpha.width + 1);
  // A texture for frames that has had none yet.
  if (mPixels.pixels.empty()) return void(gpu.firstStaleRow = gpu.endOfStaleRows);
  gpu.Upload(*sdl::View(mPixels), mostPixels / std::max(1, mPixels.width) + 1);
}

void Texture::ReplaceWithFrame(const YuvPlanes& frame) {
  static constexpr SDL_YUV_CONVERSION_MODE kModes[] = {SDL_YUV_CONVERSION_BT601, SDL_YUV_CONVERSION_BT709,
                                                       SDL_YUV_CONVERSION_JPEG};
  // SDL's one mode for converting planes to RGB is taken by a texture of planes as it is made, and by
  // converting them here.
  SDL_SetYUVConversionMode(kModes[static_cast<int>(frame.colours)]);
  const glm::ivec2 size(mSize);
  OnGpu& gpu = *mOnGpu;
  if (gpu.framesInPlanes) {
    if (!gpu.sharp || gpu.colours != frame.colours) {
      Faults::Guard(nullptr, [&] {
        gpu.sharp = sdl::CreateTexture(size.x, size.y, SDL_TEXTUREACCESS_STATIC, SDL_PIXELFORMAT_IYUV);
        gpu.colours = frame.colours;
      });
    }
    // Sent from the caller's memory, such as a video decoder's, since a copy of ours would be one more
    // frame in memory, beside the caller's and the GPU's.
    SDL_UpdateYUVTexture(gpu.sharp.get(), nullptr, frame.planes[0], frame.pitches[0], frame.planes[1],
                         frame.pitches[1], frame.planes[2], frame.pitches[2]);
    gpu.blurred = nullptr;
    mOpaque = true;
    return;
  }
  // SDL converts planes that lie one after the other, each row as long as the plane is wide.
  const glm::ivec2 colourSize = (size + 1) / 2;
  std::vector<std::uint8_t> planes(static_cast<std::size_t>(size.x) * size.y +
                                   2 * static_cast<std::size_t>(colourSize.x) * colourSize.y);
  std::uint8_t* next = planes.data();
  for (int plane = 0; plane < 3; ++plane) {
    const glm::ivec2 planeSize = plane == 0 ? size : colourSize;
    for (int row = 0; row < planeSize.y; ++row, next += planeSize.x)
      std::memcpy(next, frame.planes[plane] + static_cast<std::ptrdiff_t>(row) * frame.pitches[plane],
                  planeSize.x);
  }
  if (mPixels.pixels.empty()) mPixels = Bitmap(size.x, size.y);
  SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_IYUV, planes.data(), size.x, SDL_PIXELFORMAT_RGBA32,
                    EditPixels().pixels.data(), mPixels.pitch());
  mOpaque = true;
}

void* Texture::Prepare(float blur) const {
  OnGpu& gpu = *mOnGpu;
  if (gpu.isWaitingForPixels()) gpu.Receive(mFile);
  if (mFile.empty() && !gpu.sharp && !gpu.framesInPlanes)
    Faults::Guard(nullptr, [&] { gpu.Allocate(static_cast<int>(mSize.x), static_cast<int>(mSize.y)); });
  if (gpu.sharp && gpu.isStale()) UploadSome(std::numeric_limits<int>::max() - 1);
  if (blur <= 0 || !gpu.sharp) return gpu.sharp.get();

  if (!gpu.blurred || gpu.blur != blur) {
    int width = 0;
    SDL_QueryTexture(gpu.sharp.get(), nullptr, nullptr, &width, nullptr);
    gpu.blurred = sdl::Blur(gpu.sharp.get(), blur * static_cast<float>(width) / mSize.x);
    gpu.blur = blur;
  }
  return gpu.blurred.get();
}

void Texture::UploadAhead() {
  Arriving& arriving = Immortal<Arriving>();
  std::erase_if(arriving, [](const std::weak_ptr<Texture>& entry) {
    const std::shared_ptr<Texture> texture = entry.lock();
    const OnGpu* gpu = texture ? texture->mOnGpu.get() : nullptr;
    return !gpu || !(gpu->isWaitingForPixels() || (gpu->sharp && gpu->isStale()));
  });
  // In line, the frame's step is the next upload budget's worth of a texture, or making the GPU's copy of one
  // that has been decoded once its memory is resident, unless a save has taken it. Nothing after this takes
  // it.
  int inFlight = 0;
  bool stepTaken = FrameStep::taken();
  for (const std::weak_ptr<Texture>& entry : arriving) {
    const std::shared_ptr<Texture> texture = entry.lock();
    OnGpu& gpu = *texture->mOnGpu;
    if (gpu.due) {
      if (inFlight < kMostInFlight) gpu.StartDecoding(texture->mFile);
      ++inFlight;
      continue;
    }
    if (gpu.decoding.valid() || gpu.decoded) ++inFlight;
    if (std::exchange(stepTaken, true)) continue;
    if (gpu.room) {
      if (gpu.room->ready())
        gpu.Receive(texture->mFile);
      else
        stepTaken = false;
    } else if (!gpu.decoding.valid()) {
      texture->UploadSome(kUploadBudgetPixels);
    } else {
      if (gpu.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) gpu.TakeDecoded();
      stepTaken = false;
    }
  }
}

}  // namespace jv
