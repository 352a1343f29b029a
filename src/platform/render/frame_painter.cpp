#include "platform/render/frame_painter.h"

#include <optional>
#include <span>

#include "platform/render/camera.h"
#include "platform/render/camera_painter.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/image_effect.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/state/process_state.h"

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

std::vector<Ref<Camera>> ScreenCameras() {
  std::vector<Ref<Camera>> cameras = Camera::All();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->targetTexture != nullptr; });
  return cameras;
}

struct CameraDepth {
  static inline std::shared_ptr<Texture> texture;
  KV_RESETS(texture);
};

void PublishDepth(GLuint framebuffer) {
  std::shared_ptr<Texture>& depth = CameraDepth::texture;
  if (!depth || depth->Size() != Screen::Size())
    depth = Texture::DepthTarget(Screen::Width(), Screen::Height());
  // Made on first use, which binds it for reading too.
  const GLuint into = GpuTexture::Target(*depth).Name();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, Screen::Width(), Screen::Height(),
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  ShaderProperties::Global().SetTexture("_CameraDepthTexture", Asset<Texture>(depth));
}

// Effects may draw more cameras and create objects, but not on the camera's node.
void RunImageEffects(const Camera& camera, const CameraImage& image) {
  for (const Ref<Component>& component : camera.node->ComponentsView()) {
    auto* effect = dynamic_cast<ImageEffect*>(&*component);
    if (effect && component->IsEnabled()) effect->OnRenderImage(image);
  }
}

void Finish(const Camera& camera, GLuint framebuffer, const DrawQueue& queue, bool smooth) {
  if (camera.depthTextureMode == DepthTextureMode::Depth) PublishDepth(framebuffer);
  RunImageEffects(camera, CameraImage(camera, framebuffer, queue, smooth));
}

// The first camera's shadow map goes to the driver before anything else, so that a software renderer draws it
// on its own threads while `beforeWindow` runs. The map is shared: the other cameras draw theirs in turn.
void PaintScreenCameras(GLuint framebuffer, bool smooth, const DrawQueue& queue,
                        const std::function<void()>& beforeWindow) {
  const std::vector<Ref<Camera>> cameras = ScreenCameras();
  std::optional<CameraPainter> first;
  if (!cameras.empty()) first.emplace(*cameras.front(), queue).Prepare();
  if (beforeWindow) beforeWindow();
  BindAndClear(framebuffer, kBlack);
  if (!first) return;
  first->Paint(framebuffer);
  Finish(*cameras.front(), framebuffer, queue, smooth);
  for (const Ref<Camera>& camera : std::span(cameras).subspan(1)) {
    CameraPainter(*camera, queue).Paint(framebuffer);
    Finish(*camera, framebuffer, queue, smooth);
  }
}

// A window's depth need not be of a format that can be copied into a texture.
bool NeedsOwnDepth() {
  return std::ranges::any_of(ScreenCameras(), [](const Ref<Camera>& camera) {
    return camera->depthTextureMode == DepthTextureMode::Depth;
  });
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
    PaintScreenCameras(device.smoothed.Name(), true, queue, beforeWindow);
    device.smoothed.CopyTo(device.picture.Name());
    if (framebuffer != device.picture.Name()) device.picture.CopyTo(framebuffer);
  } else if (framebuffer != device.picture.Name() && NeedsOwnDepth()) {
    device.picture.Prepare(Screen::Size());
    PaintScreenCameras(device.picture.Name(), false, queue, beforeWindow);
    device.picture.CopyTo(framebuffer);
  } else {
    PaintScreenCameras(framebuffer, false, queue, beforeWindow);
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
