#include "platform/render/frame_painter.h"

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

void PaintScreenCameras(GLuint framebuffer, const DrawQueue& queue) {
  BindAndClear(framebuffer, kBlack);
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->targetTexture) CameraPainter(*camera, queue).Paint(framebuffer);
  }
}

}  // namespace

void PaintFrame(unsigned framebuffer, bool smooth) {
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
    PaintScreenCameras(device.smoothed.Name(), queue);
    device.smoothed.CopyTo(device.picture.Name());
    if (framebuffer != device.picture.Name()) device.picture.CopyTo(framebuffer);
  } else {
    PaintScreenCameras(framebuffer, queue);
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
