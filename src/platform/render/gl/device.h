#pragma once

#include "platform/render/gl/framebuffer.h"
#include "platform/render/gl/list_painter.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/outline_painter.h"
#include "platform/render/gl/screen_painter.h"
#include "platform/render/graphics.h"

namespace karvoss {

// What the renderer keeps on the GPU for as long as the context is open.
struct Device {
  // The context must be current.
  Device();
  ~Device();
  static Device& Current() { return *current_; }

  // From the bound vertex array.
  void DrawTriangles(size_t firstIndex, size_t indexCount);

  const std::string name;
  const bool software;
  ListPainter lists;
  MeshPainter meshes;
  OutlinePainter outlines;
  ScreenPainter screens;
  ShadowMap shadows;
  Framebuffer smoothed;
  Framebuffer smoothedTarget;
  Framebuffer picture;
  Graphics::Statistics statistics;

 private:
  static inline Device* current_ = nullptr;

  size_t unflushed_ = 0;  // Triangles.
};

}  // namespace karvoss
