#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/image.h"

struct SDL_Window;

namespace karvoss {

// The GL context and the drawing of whole frames. The game runs the same without one. It stays open when
// the game is restarted within the process.
class Graphics {
 public:
  enum class Smoothing { Automatic, On, Off };

  struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    double secondsInDriver = 0;  // Within the draw calls, where a software renderer does its vertex work.
  };

  // Call this before creating the window, and add the result to its flags.
  static uint32_t PrepareWindow();
  // Both throw a Failure of one sentence when there is no OpenGL ES 3.0. The second starts SDL's video
  // itself, needs no display, and does nothing when a context is open already.
  static void Open(SDL_Window* window);
  static void OpenOffscreen();
  static void Close();
  static bool IsOpen();
  // The driver's name for the device.
  static std::string DeviceName();

  // Automatic smooths edges on a GPU and in captures, and puts speed first on a software renderer.
  static void SetSmoothing(Smoothing smoothing);
  // Whether the frames that a window shows are drawn for speed, as they are on a software renderer unless
  // smoothing is asked for. Offscreen, where the pictures are captured, they are not.
  static bool DrawsWindowForSpeed();

  // Draws all cameras, then the overlays, at the Screen's size; the caller swaps the window. Offscreen it
  // returns when the frame is finished. `beforeWindow` runs once what is drawn off the window first (the
  // first camera's shadow map, photos) is on its way, and before the window is drawn into: the moment to show
  // a frame drawn before, while the driver works on those.
  static void DrawFrame(const std::function<void()>& beforeWindow = {});
  // Sends what is drawn to the driver without waiting for it to be finished.
  static void Flush();
  // Draws the frame as it is now into an image. Black without a context.
  static Image Capture();
  // The same for game code: drawn once a frame at most, and without smoothing.
  static const Image& Snapshot();
  // Of the last frame drawn.
  static Statistics LastFrame();
};

}  // namespace karvoss
