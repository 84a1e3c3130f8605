#include "engine/host/Window.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/assets/PackagedAssets.h"
#include "engine/core/Faults.h"
#include "engine/core/FreeLater.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Engine.h"
#include "engine/host/Screen.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/Sdl.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace jv {
namespace {

using Clock = std::chrono::steady_clock;

// The window opens in a phone's shape; resized, the screen takes its shape within those that the layouts
// serve, from a tablet's 3:4 to the tallest phone's 9:21, and the surround fills the rest.
constexpr Vec2 kOpeningShape{9, 16};
constexpr float kWidestShape = 3.0f / 4.0f;
constexpr float kTallestShape = 9.0f / 21.0f;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr const char* kIcon = "textures/icon.png";
constexpr const char* kSurround = "window/surround";

// The largest rectangle of this shape that fits in the area, in whole pixels.
Vec2 Fit(Vec2 area, Vec2 shape) {
  const Vec2 units = area / shape;
  return glm::max(glm::round(shape * std::min(units.x, units.y)), Vec2(1));
}

Vec2 ScreenIn(Vec2 window) {
  return Fit(window, Vec2(std::clamp(window.x / window.y, kTallestShape, kWidestShape), 1));
}

class Window {
 public:
  explicit Window(const std::string& title) {
    // SDL would fall back on a driver that shows nothing, and the game would run unseen.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
      ThrowNoDisplay();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Rect display{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &display) != 0) ThrowNoDisplay();

    const glm::ivec2 size(Fit(Vec2(display.w, display.h) * kShareOfDisplay, kOpeningShape));
    mWindow = sdl::Checked(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "open a window");
    sdl::OpenRenderer(mWindow);
    Measure();
    // Black at once, rather than whatever lay on the desktop, while the first scene loads.
    Renderer::Present(mCorner);
  }

  void Run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!Engine::quitRequested()) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      const Clock::time_point now = Clock::now();
      Engine::Frame(std::chrono::duration<double>(now - last).count());
      last = now;

      const bool hidden = SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
      if (!hidden) Renderer::Present(mCorner, mSurround.get());
      FreeLater::FrameShown();
      if (std::exchange(mIconDue, false)) SetIcon();
      const std::chrono::duration<double> period(hidden ? Time::kLongestStep
                                                        : 1.0 / std::max(Engine::targetFrameRate, 1));
      due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
      std::this_thread::sleep_until(due);
    }
  }

 private:
  [[noreturn]] static void ThrowNoDisplay() {
    throw std::runtime_error(
        "there is no display to open a window on; start the program from a graphical desktop");
  }

  // After the first frame, which does not need it.
  void SetIcon() const {
    if (PackagedAssets::Exists(kIcon))
      SDL_SetWindowIcon(mWindow, sdl::View(Bitmap::Load(PackagedAssets::PathOf(kIcon))).get());
  }

  // The screen is as large as it can be in the middle of the window.
  void Measure() {
    glm::ivec2 pixels, points;
    SDL_GetRendererOutputSize(sdl::Renderer(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(mWindow, &points.x, &points.y);
    mPixels = pixels;
    mPoints = points;
    const glm::ivec2 screen(ScreenIn(mPixels));
    Screen::SetSize(screen.x, screen.y);
    mCorner = (pixels - screen) / 2;
    // Only a window of a shape that the screen does not take shows it.
    if (!mSurround && pixels != screen &&
        PackagedAssets::Exists("textures/" + std::string(kSurround) + ".json"))
      mSurround = Texture::LoadResource(kSurround);
  }

  Vec2 FromFractions(float x, float y) const {
    const Vec2 pixel = Vec2(x, y) * mPixels - mCorner;
    return {pixel.x, Screen::size().y - pixel.y};
  }
  Vec2 FromPoints(int x, int y) const {
    return FromFractions((x + 0.5f) / mPoints.x, (y + 0.5f) / mPoints.y);
  }

  void Handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
      case SDL_QUIT:
        return Engine::Quit();
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event);
      case SDL_MOUSEMOTION:
        return Pointer::Move(FromPoints(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_FINGERDOWN:
        return Pointer::Press(FromFractions(finger.x, finger.y), PointerButton::Left, finger.fingerId);
      case SDL_FINGERMOTION:
        return Pointer::Move(FromFractions(finger.x, finger.y), finger.fingerId);
      case SDL_FINGERUP:
        return Pointer::Release(FromFractions(finger.x, finger.y), PointerButton::Left, finger.fingerId);
      case SDL_KEYDOWN:
        return HandleKey(event.key);
      case SDL_TEXTINPUT:
        return Keyboard::Type(event.text.text);
      default:
        return;
    }
  }

  void HandleWindow(Uint8 change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocus(true);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) Engine::SetFocus(false);
  }

  void HandleButton(const SDL_MouseButtonEvent& event) const {
    const PointerButton button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                                 : event.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                                                    : PointerButton::Middle;
    (event.state == SDL_PRESSED ? Pointer::Press : Pointer::Release)(FromPoints(event.x, event.y), button,
                                                                     Pointer::kMouse);
  }

  static void HandleKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym > SDLK_DELETE) return;
    const auto key = static_cast<char>(event.keysym.sym);
    if (!event.repeat) Keyboard::Press(key);
    if (key == Keyboard::kBackspace || key == Keyboard::kReturn) Keyboard::Type({&key, 1});
  }

  SDL_Window* mWindow = nullptr;
  // The window's size in both units, and the screen's upper left corner in pixels.
  Vec2 mPixels{1};
  Vec2 mPoints{1};
  Vec2 mCorner{0};
  std::shared_ptr<Texture> mSurround;
  bool mIconDue = true;
};

}  // namespace

int RunInWindow(const std::string& title, const Callback& start, const std::string& dataSubfolder) {
  Heap::SetUpForFrames();
  Preferences::WriteInFrames(true);
  try {
    Window window(title);
    if (!dataSubfolder.empty()) DataFolder::Open(DataFolder::Path() / dataSubfolder);
    Engine::Start(Engine::Clock::Real);
    // Whatever ends the frames, the shutdown still credits and saves what the player has earned.
    Faults::Guard(nullptr, [&] {
      start();
      window.Run();
    });
    Engine::Shutdown();
    return Engine::quitRequested() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace jv
