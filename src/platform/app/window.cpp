/*
 * Opens the SDL window and drives the game from it. Run repeats one cycle: poll the desktop's
 * events, step a frame that draws through DrawAndShow, then sleep until the next is due. Events go
 * through Handle, which queues keys, fingers and text in InputFeed and reports focus, pause and
 * quit to Application. Positions are turned from SDL's top-left origin into screen pixels from the
 * bottom left before they are passed on.
 */
#include "platform/app/window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/frames.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
constexpr int kLargestSide = 16384;
constexpr int kIconSide = 128;
constexpr int kTouchFingers = 16;
constexpr Duration kPollWhileMinimised{0.05};

// A longer gap means that the process was stopped, which the game treats as time away.
constexpr Duration kLongestGap{5};

// A signal handler may do very little, but writing this type is allowed. Run looks at it once per
// cycle.
volatile std::sig_atomic_t terminationAsked = 0;

void CatchTerminationSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { terminationAsked = 1; });
}

void StartVideo() {
  // Hints go before the start of SDL. Without the first, SDL would install its own handlers for
  // termination signals; without the second, a touch would also arrive as a mouse event and count
  // as two fingers. The third lets the click that focuses the window reach the game as well.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw Failure("No display could be opened ({}).", SDL_GetError());
  // Without a display SDL falls back on drivers that show nothing; take those only when they were asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw Failure("No display could be opened: start the game from a desktop session.");
  }
}

}  // namespace

void ShowFailureWindow(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

namespace {

void SetIcon(SDL_Window* window, const std::string& file) {
  const std::optional<std::string> svg = Resources::ReadText(file);
  if (!svg) return;
  const Image image = Image::FromSvg(*svg, kIconSide, kIconSide);
  std::vector<Pixel> topDown;
  // The image stores its bottom row first, while an SDL surface starts at the top, so the rows are
  // copied in reverse.
  for (int row = image.Height() - 1; row >= 0; --row) {
    std::ranges::copy(image.Pixels().subspan(static_cast<size_t>(row) * image.Width(), image.Width()),
                      std::back_inserter(topDown));
  }
  // The surface borrows the memory of topDown, which must outlive it. SDL_SetWindowIcon makes its
  // own copy, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), image.Width(), image.Height(), 32,
                                                            image.Width() * static_cast<int>(sizeof(Pixel)),
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// By the key's place rather than its letter, so that W, S, Z and X lie together on every layout.
std::optional<Key> KeyAt(SDL_Scancode place) {
  // These keys need cases because SDL's names for them, such as "Return" or "Left Shift", are not
  // the names KeyNamed knows. Both Enter keys count as one, as do both Control keys.
  switch (place) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    default: return KeyNamed(SDL_GetScancodeName(place));
  }
}

}  // namespace

void WindowOptions::SetSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is no number becomes 0 and fails the minimum below. The count is checked too,
  // because "1280" alone would serve as both front and back.
  width = ParseInt(sides.front()).value_or(0);
  height = ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || width < kSmallestWidth || height < kSmallestHeight ||
      std::max(width, height) > kLargestSide) {
    throw Failure(
        "\"{}\" is no window size: write it like 1280x720, at least {}x{} and at most {} on a side.", text,
        kSmallestWidth, kSmallestHeight, kLargestSide);
  }
}

Window::Window(const WindowOptions& options) : window_(nullptr, &SDL_DestroyWindow) {
  StartVideo();
  // PrepareWindow supplies flags for the window, so it has to run before SDL_CreateWindow.
  const uint32_t flags = Graphics::PrepareWindow() | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags));
  if (!window_) throw Failure("No window with OpenGL ES 3.0 could be opened ({}).", SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  SetIcon(window_.get(), options.icon);
  Graphics::Open(window_.get());
  // The swap interval belongs to the current GL context, so it can only be set once Graphics is
  // open.
  SDL_GL_SetSwapInterval(options.verticalSync ? 1 : 0);
  TakeSize();
}

Window::~Window() {
  // Graphics closes while its window still exists. The window is then destroyed by hand, because
  // the member would otherwise outlive this body and be destroyed after SDL_Quit.
  Graphics::Close();
  window_.reset();
  SDL_Quit();
}

void Window::Run() {
  CatchTerminationSignals();
  auto lastFrame = SteadyClock::now();
  auto due = lastFrame;
  while (!Application::IsQuitRequested() && !terminationAsked) {
    PollEvents();
    const auto now = SteadyClock::now();
    // lastFrame moves on even while paused, so the first frame after a pause counts only the time
    // since the last poll, not the whole pause.
    Duration elapsed = now - std::exchange(lastFrame, now);
    if (Application::IsPaused()) {
      // No frames run, but what the pause saved must reach the disk, and reminders fall due.
      Settings::Flush();
      Frames::RunPhase(Phase::EndOfFrame);
      std::this_thread::sleep_for(kPollWhileMinimised);
      continue;
    }
    const Duration period{1.0 / Application::TargetFrameRate()};
    // The components hear a pause and its end, and the gap shrinks to one period: after ten
    // minutes of sleep at 60 frames per second, the game advances by 1/60 s.
    if (elapsed > kLongestGap) {
      Application::SetPaused(true);
      Application::SetPaused(false);
      elapsed = period;
    }
    Frames::Step(elapsed.count(), [this] { DrawAndShow(); });
    // Counting on from the last due time keeps an even pace, as frames start 16.7 ms apart at 60
    // per second whatever their work took. When a slow frame has put the loop behind, due jumps to
    // now, so lost frames are not made up in a burst.
    due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(period), now);
    std::this_thread::sleep_until(due);
  }
}

double Window::DrawAndShow() {
  const auto show = [this] {
    const auto before = SteadyClock::now();
    SDL_GL_SwapWindow(window_.get());
    return Duration(SteadyClock::now() - before).count();
  };
  double waited = 0;
  // The frame before is shown once the driver has this one's shadow map to draw meanwhile.
  const auto showWaiting = [&] {
    if (std::exchange(frameWaiting_, false)) waited += show();
  };
  // Read each frame: smoothing may be switched on in the settings.
  const bool late = Graphics::DrawsWindowForSpeed();
  Guarded(nullptr, [&] { Graphics::DrawFrame(showWaiting); });
  // Shows the earlier frame if DrawFrame ended without calling showWaiting; otherwise the flag is
  // already down and nothing happens. It also empties the backlog when late showing has just been
  // switched off, before this frame is shown.
  showWaiting();
  if (!late) return waited + show();
  Graphics::Flush();
  frameWaiting_ = true;
  return waited;
}

void Window::PollEvents() {
  // Applied at every poll, so a change by the game takes hold without a call to the window.
  Application::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
      return InputFeed::FingerMove(InputFeed::kMouseFinger, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto report = event.type == SDL_MOUSEBUTTONDOWN ? &InputFeed::FingerDown : &InputFeed::FingerUp;
      // Only the left button acts as the mouse's finger; other buttons are ignored.
      if (event.button.button == SDL_BUTTON_LEFT)
        report(InputFeed::kMouseFinger, ToScreen(event.button.x, event.button.y));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    default: return;
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return TakeSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
    // The release is queued and takes effect in a later BeginFrame, whereas the components hear of
    // the lost focus at once.
    case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::ReleaseAll(); return Application::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    // A minimised window can come back maximised, so both events end the pause.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    default: return;
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyAt(event.key.keysym.scancode);
  // The desktop repeats a held key, but InputFeed needs only the press and the release.
  if (!key || event.key.repeat) return;
  event.type == SDL_KEYDOWN ? InputFeed::KeyDown(*key) : InputFeed::KeyUp(*key);
}

void Window::HandleFinger(const SDL_Event& event) {
  // SDL's finger ids can be large, so they are folded into 1 to 16, leaving 0 to the mouse: id 18
  // becomes 0 + 1 + 2 = 3. The unsigned cast keeps the remainder from being negative.
  const int finger = InputFeed::kMouseFinger + 1 +
                     static_cast<int>(static_cast<uint64_t>(event.tfinger.fingerId) % kTouchFingers);
  // SDL gives touches as fractions of the window from its top: 0.25 on a screen 720 pixels high
  // becomes 540 from the bottom.
  const Vec2 position = Vec2{event.tfinger.x, 1 - event.tfinger.y} * Screen::Size();
  if (event.type == SDL_FINGERDOWN) return InputFeed::FingerDown(finger, position);
  event.type == SDL_FINGERUP ? InputFeed::FingerUp(finger, position)
                             : InputFeed::FingerMove(finger, position);
}

void Window::TakeSize() {
  glm::ivec2 pixels{};
  // The drawable size is in pixels, which can exceed the window's size in points on a dense
  // display.
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  Screen::SetSize(pixels.x, pixels.y);
}

Vec2 Window::ToScreen(int x, int y) const {
  glm::ivec2 points{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // Dividing by the size in points gives a fraction that fits any pixel density: (320, 180) in a
  // window of 1280x720 points with 2560x1440 pixels becomes (0.25, 0.75), then (640, 1080).
  return Vec2{x, points.y - y} / Vec2(points) * Screen::Size();
}

}  // namespace karvoss
