#pragma once

#include <deque>

#include "platform/render/renderer.h"

namespace karvoss {

// Strips that lie on the ground, in world space. The oldest marks give way to new ones.
class SkidMarks : public Renderer {
 public:
  float width = 0.3f;  // Units.
  Color color{0.08f, 0.06f, 0.05f, 0.8f};
  int maxMarks = 512;

  // Continues the strip of the mark `previous`, or begins one for -1. Returns the mark to continue from.
  int AddMark(Vec3 point, Vec3 normal, float intensity, int previous);

  Bounds WorldBounds() const override;
  void AddTriangles(DrawList& list, const View& view, const Lighting& lighting) const override;

 private:
  struct Mark {
    Vec3 centre;
    Vec3 side;  // To the edge; zero until the strip has a direction.
    float intensity;
    int previous;
  };

  // Marks are numbered from the first ever made. Null for one that is gone.
  const Mark* Find(int number) const;

  std::deque<Mark> marks_;
  int dropped_ = 0;

  KV_FIELDS(SkidMarks, Renderer, width, color, maxMarks);
};

}  // namespace karvoss
