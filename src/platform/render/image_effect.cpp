/*
 * Carries out the drawing that image effects ask for on a camera's framebuffer, and pools the
 * render targets their passes borrow. An effect typically takes the picture with CopySource, works
 * on it with Draw into further targets, and ends with DrawOver on the destination. Methods that
 * bind another target bind the camera's framebuffer again afterwards. Borrowed targets return to
 * the pool only through Release.
 */
#include "platform/render/image_effect.h"

#include "platform/render/camera.h"
#include "platform/render/camera_painter.h"
#include "platform/render/frame_painter.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/screen.h"
#include "platform/render/screen_shader.h"

namespace karvoss {
namespace {

struct Lent {
  // Targets at rest, the longest waiting first. A lent one is not in here, so one that is never
  // released goes with its last owner.
  static inline std::vector<std::shared_ptr<Texture>> free;
  KV_RESETS(free);
};

GLuint TargetOf(const std::shared_ptr<Texture>& target) { return GpuTexture::Target(*target).Name(); }

}  // namespace

Vec2 CameraImage::Size() const { return Screen::Size(); }

std::shared_ptr<Texture> CameraImage::CopySource() const {
  std::shared_ptr<Texture> copy = TemporaryTargets::Get(Screen::Width(), Screen::Height());
  // Made on first use, which binds it for reading too.
  const GLuint into = TargetOf(copy);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  // Both rectangles are the same, as OpenGL ES demands when the source has several samples a
  // pixel, which the blit merges into one.
  glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, Screen::Width(), Screen::Height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return copy;
}

void CameraImage::Draw(const ScreenMaterial& material, const std::shared_ptr<Texture>& target) const {
  glBindFramebuffer(GL_FRAMEBUFFER, TargetOf(target));
  Device::Current().screens.Draw(material, Blend::Opaque, target->Size());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void CameraImage::DrawOver(const ScreenMaterial& material, Blend blend) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Device::Current().screens.Draw(material, blend, Size());
}

void CameraImage::Show(const std::shared_ptr<Texture>& picture, Rect fromTopLeft) const {
  // Turns rows counted from the top into rows from the bottom: on a screen 600 high, 10 to 110
  // becomes 490 to 590. The ends swap so that min stays the lower.
  const Rect area{{fromTopLeft.min.x, Size().y - fromTopLeft.max.y},
                  {fromTopLeft.max.x, Size().y - fromTopLeft.min.y}};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Device::Current().screens.Show(picture, Size(), area);
}

void CameraImage::Render(const Camera& camera) const {
  if (!camera.targetTexture) return CameraPainter(camera, queue_).Paint(framebuffer_);
  PaintTargetTexture(camera, queue_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

std::shared_ptr<Texture> TemporaryTargets::Get(int width, int height, bool holdsDepth) {
  // Raised before the search, so that a request for 0, as from halving a single pixel, finds a
  // kept target of size 1 too.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const auto fits = [&](const std::shared_ptr<Texture>& target) {
    return target->Size() == Vec2(width, height) && target->HoldsDepth() == holdsDepth;
  };
  if (const auto found = std::ranges::find_if(Lent::free, fits); found != Lent::free.end()) {
    std::shared_ptr<Texture> target = std::move(*found);
    // Taken off the list, so that two borrowers cannot get the same target. It still holds its old
    // picture.
    Lent::free.erase(found);
    return target;
  }
  return holdsDepth ? Texture::DepthTarget(width, height) : Texture::RenderTarget(width, height);
}

void TemporaryTargets::Release(std::shared_ptr<Texture> target) {
  // More than a frame's passes need are the leftovers of the screen's earlier sizes: the oldest goes.
  constexpr size_t kMostKept = 8;
  if (Lent::free.size() >= kMostKept) Lent::free.erase(Lent::free.begin());
  // From here on the next Get may lend it, so the caller must be done with any other pointer to
  // it.
  Lent::free.push_back(std::move(target));
}

}  // namespace karvoss
