/*
 * Holds the program, buffers and samplers for drawing lists, made once and reused for each list.
 * They are GL objects, so a context must be current at construction.
 */
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"

namespace karvoss {

class ListPainter {
 public:
  ListPainter();

  // Tests depth but does not write it.
  void Draw(const DrawList& list, const Mat4& toClip);

 private:
  Program program_;
  GlObject layout_ = GlObject::NewVertexArray();
  GlObject vertices_ = GlObject::NewBuffer();
  GlObject indices_ = GlObject::NewBuffer();
  GlObject clamping_ = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  GlObject repeating_ = GlMakeSampler(GL_LINEAR, GL_REPEAT);
};

}  // namespace karvoss
