#include "platform/render/frame_painter.h"

#include <optional>
#include <span>

#include "platform/render/camera.h"
#include "platform/render/camera_painter.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace karvoss {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3.0 driver has that many.

void BindAndClear(GLuint framebuffer, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(color.r, color.g, color.b, color.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void PaintOverlays(const DrawQueue& queue) {
  std::vector<const DrawQueue::Entry*> overlays;
  for (const DrawQueue::Entry& entry : queue.Entries()) {
    if (entry.space == DrawQueue::Space::Overlay) overlays.push_back(&entry);
  }
  std::ranges::stable_sort(overlays, {}, &DrawQueue::Entry::order);
  glViewport(0, 0, Screen::Width(), Screen::Height());
  glDisable(GL_DEPTH_TEST);
  for (const auto* overlay : overlays)
    Device::Current().lists.Draw(overlay->list, PixelsToClip(Screen::Size(), 0));
  glEnable(GL_DEPTH_TEST);
}

// The first camera's shadow map goes to the driver before anything else, so that a software renderer draws it
// on its own threads while `beforeWindow` runs. The map is shared: the other cameras draw theirs in turn.
void PaintScreenCameras(GLuint framebuffer, const DrawQueue& queue,
                        const std::function<void()>& beforeWindow) {
  std::vector<Ref<Camera>> cameras = Camera::All();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->targetTexture != nullptr; });
  std::optional<CameraPainter> first;
  if (!cameras.empty()) first.emplace(*cameras.front(), queue).PaintShadows();
  if (beforeWindow) beforeWindow();
  BindAndClear(framebuffer, kBlack);
  if (!first) return;
  first->Paint(framebuffer);
  for (const Ref<Camera>& camera : std::span(cameras).subspan(1))
    CameraPainter(*camera, queue).Paint(framebuffer);
}

}  // namespace

void PaintFrame(unsigned framebuffer, bool smooth, const std::function<void()>& beforeWindow) {
  Device& device = Device::Current();
  device.statistics = {};
  const DrawQueue queue = DrawQueue::Collect();
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->targetTexture) PaintTargetTexture(*camera, queue);
  }

  if (smooth) {
    // Samples only resolve into a buffer of the same format, which a window need not have.
    device.smoothed.Prepare(Screen::Size(), kSamples);
    device.picture.Prepare(Screen::Size());
    PaintScreenCameras(device.smoothed.Name(), queue, beforeWindow);
    device.smoothed.CopyTo(device.picture.Name());
    if (framebuffer != device.picture.Name()) device.picture.CopyTo(framebuffer);
  } else {
    PaintScreenCameras(framebuffer, queue, beforeWindow);
  }
  // The interface has soft edges of its own, and is cheaper without samples.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  PaintOverlays(queue);
}

void PaintTargetTexture(const Camera& camera, const DrawQueue& queue) {
  Framebuffer& smoothed = Device::Current().smoothedTarget;
  smoothed.Prepare(camera.targetTexture->Size(), kSamples);
  BindAndClear(smoothed.Name(), kClear);
  CameraPainter(camera, queue).Paint(smoothed.Name());
  smoothed.CopyTo(GpuTexture::Target(*camera.targetTexture).Name());
}

}  // namespace karvoss
