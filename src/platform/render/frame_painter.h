// Whole pictures. These need an open context.
#pragma once

#include <functional>

#include "platform/render/draw_queue.h"

namespace karvoss {

// Draws every camera and the overlays, at the Screen's size, and leaves the result in that framebuffer.
// `beforeWindow` runs before anything is drawn into `framebuffer`.
void PaintFrame(unsigned framebuffer, bool smooth, const std::function<void()>& beforeWindow = {});
void PaintTargetTexture(const Camera& camera, const DrawQueue& queue);

}  // namespace karvoss
