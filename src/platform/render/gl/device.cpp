/*
 * Sets up the drawing state that the painters share and sends out indexed triangles, counting
 * calls, triangles and the time spent in the driver. The constructor registers the device for
 * Current() and the destructor clears that again, so painters can draw only in between.
 */
#include "platform/render/gl/device.h"

#include <chrono>

namespace karvoss {
namespace {

constexpr int kSoftwareShadowMapSize = 1024;
constexpr int kGpuShadowMapSize = 2048;
constexpr size_t kTrianglesPerFlush = 12000;

bool IsSoftware(const std::string& name) {
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                             [&](const char* word) { return name.find(word) != std::string::npos; });
}

}  // namespace

Device::Device()
    : name(reinterpret_cast<const char*>(glGetString(GL_RENDERER))),
      software(IsSoftware(name)),
      meshes(software),
      shadows(software ? kSoftwareShadowMapSize : kGpuShadowMapSize) {
  current_ = this;
  glEnable(GL_DEPTH_TEST);
  // Equal depth has to pass, since a hologram is drawn a second time over the depth it has just
  // laid down.
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Device::~Device() { current_ = nullptr; }

void Device::DrawTriangles(size_t firstIndex, size_t indexCount) {
  const auto before = std::chrono::steady_clock::now();
  const auto* first = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, first);
  statistics.secondsInDriver +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  ++statistics.drawCalls;
  statistics.triangles += indexCount / 3;

  // A software renderer works out vertices on this thread, and pixels on others only once it is flushed.
  unflushed_ += indexCount / 3;
  // The count runs on across calls: of three draws of 5000 triangles, the third reaches 15000,
  // flushes and starts again from 0.
  if (software && unflushed_ >= kTrianglesPerFlush) {
    unflushed_ = 0;
    glFlush();
  }
}

}  // namespace karvoss
