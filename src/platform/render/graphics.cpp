#include "platform/render/graphics.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/log/log.h"
#include "platform/render/frame_painter.h"
#include "platform/render/gl/device.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"

namespace karvoss {
namespace {

constexpr GLuint kWindowFramebuffer = 0;

// This belongs to the process and not to one run of the game, so it is not reset.
struct Context {
  SDL_GLContext gl = nullptr;
  SDL_Window* hiddenWindow = nullptr;  // When offscreen.
  std::unique_ptr<Device> device;
  Graphics::Smoothing smoothing = Graphics::Smoothing::Automatic;
} context;

Failure NoOpenGl() { return Failure("OpenGL ES 3.0 is not available here ({}).", SDL_GetError()); }

Framebuffer& PaintPicture(bool smooth) {
  Framebuffer& picture = context.device->picture;
  picture.Prepare(Screen::Size());
  PaintFrame(picture.Name(), smooth);
  return picture;
}

Image ReadPicture(bool smooth) {
  if (!Graphics::IsOpen()) return {Screen::Width(), Screen::Height(), kBlack};
  Image image = PaintPicture(smooth).Read();
  for (Pixel& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

struct LastSnapshot {
  static inline int64_t frame = -1;
  static inline Image image;
  KV_RESETS(frame, image);
};

}  // namespace

uint32_t Graphics::PrepareWindow() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Outlines mark the meshes that wear them in the stencil.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  return SDL_WINDOW_OPENGL;
}

void Graphics::Open(SDL_Window* window) {
  Close();
  context.gl = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context.gl) throw NoOpenGl();
  // Cached assets may outlive the driver at exit; by then they must not call it.
  std::atexit(GlContext::Ended);
  context.device = std::make_unique<Device>();
}

void Graphics::OpenOffscreen() {
  if (IsOpen()) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoOpenGl();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, PrepareWindow() | SDL_WINDOW_HIDDEN);
  // Held once more, so that the GL driver stays loaded when the last window goes. Unloading it would only
  // mean loading it again for the next context, and the leak checker would take the driver's own
  // allocations, which it can no longer see referenced, for ours.
  static const bool driverHeld = window && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)driverHeld;
  Open(window);
  context.hiddenWindow = window;
}

void Graphics::Close() {
  context.device.reset();
  GlContext::Ended();
  if (context.gl) SDL_GL_DeleteContext(std::exchange(context.gl, nullptr));
  // The video subsystem stays, and with it the driver.
  if (context.hiddenWindow) SDL_DestroyWindow(std::exchange(context.hiddenWindow, nullptr));
}

bool Graphics::IsOpen() { return context.device != nullptr; }

std::string Graphics::DeviceName() { return IsOpen() ? context.device->name : ""; }

void Graphics::SetSmoothing(Smoothing smoothing) { context.smoothing = smoothing; }

bool Graphics::DrawsWindowForSpeed() {
  return IsOpen() && !context.hiddenWindow && context.smoothing == Smoothing::Automatic &&
         context.device->software;
}

void Graphics::DrawFrame(const std::function<void()>& beforeWindow) {
  if (!IsOpen()) return;
  const bool smooth = context.smoothing == Smoothing::Automatic ? !context.device->software
                                                                : context.smoothing == Smoothing::On;
  if (!context.hiddenWindow) return PaintFrame(kWindowFramebuffer, smooth, beforeWindow);
  PaintPicture(smooth);
  glFinish();
}

void Graphics::Flush() {
  if (IsOpen()) glFlush();
}

Image Graphics::Capture() { return ReadPicture(context.smoothing != Smoothing::Off); }

const Image& Graphics::Snapshot() {
  if (std::exchange(LastSnapshot::frame, Time::Frame()) != Time::Frame())
    LastSnapshot::image = ReadPicture(false);
  return LastSnapshot::image;
}

Graphics::Statistics Graphics::LastFrame() { return IsOpen() ? context.device->statistics : Statistics{}; }

}  // namespace karvoss
