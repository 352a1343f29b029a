/*
 * Draws a list of textured or plain triangles with blending, batch by batch in the list's order,
 * so later batches cover earlier ones. Each Draw refills the same two buffers, then sets texture,
 * program and uniforms for each batch.
 */
#include "platform/render/gl/list_painter.h"

#include "platform/render/gl/device.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/shaders.h"

namespace karvoss {

// The vertex array records these inputs together with `vertices_`; refilling keeps that buffer
// object, so they hold for every list.
ListPainter::ListPainter() : program_(kListVertexText, kListFragmentText) {
  glBindVertexArray(layout_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  GlVertexInput(kPositionInput, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
  GlVertexInput(kUvInput, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
  GlVertexInput(kColorInput, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void ListPainter::Draw(const DrawList& list, const Mat4& toClip) {
  if (list.IsEmpty()) return;
  glBindVertexArray(layout_.Name());
  GlFill(GL_ARRAY_BUFFER, vertices_, list.Vertices(), GL_STREAM_DRAW);
  GlFill(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // This stays off afterwards: MeshPainter::Draw sets its own mask, and BindAndClear turns it on
  // before clearing.
  glDepthMask(GL_FALSE);

  for (const DrawList::Batch& batch : list.Batches()) {
    const DrawStyle& style = batch.style;
    if (style.texture) {
      GlBindTexture(kPictureUnit, GpuTexture::Flat(*style.texture, style.detail),
                    style.repeat ? repeating_ : clamping_);
    }
    program_.Use(style.texture ? kTextured : 0u);
    program_.Set(Uniform::ToClip, toClip);
    program_.Set(Uniform::Surface, Vec4{0, 0, !style.additive, 0});
    Device::Current().DrawTriangles(batch.firstIndex, batch.indexCount);
  }
}

}  // namespace karvoss
