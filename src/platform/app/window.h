#pragma once

#include <memory>
#include <string>

#include "platform/maths/vector.h"

struct SDL_Window;
union SDL_Event;

namespace karvoss {

struct WindowOptions {
  std::string title;
  std::string icon;  // An SVG file of the content.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool verticalSync = true;

  // Takes "1920x1080". Throws on anything else.
  void SetSize(std::string_view text);
};

// Tells of a failure that ends the game in a window of its own, since a game started from the desktop has no
// terminal to print it on. Returns once the player has closed it, or at once when there is no display.
void ShowFailureWindow(const std::string& title, const std::string& message);

// The desktop window: it shows the frames and turns the desktop's events into input, focus, pause and quit.
class Window {
 public:
  // Throws a Failure of one sentence when there is no display or no GL.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs frames at the target rate until the game or the desktop asks to quit.
  void Run();

  void PollEvents();
  // Draws a frame and shows it. On a software renderer the frame is shown only at the next call, once the
  // next one's shadow map is on its way: its pixels are finished on the driver's own threads while this one
  // runs the next step, instead of this one waiting for them. Returns the seconds spent waiting to show.
  double DrawAndShow();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void HandleKey(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void TakeSize();
  // From the desktop's points, origin at the top left, to the screen's pixels.
  Vec2 ToScreen(int x, int y) const;

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  bool frameWaiting_ = false;  // Drawn, and not yet shown.
};

}  // namespace karvoss
