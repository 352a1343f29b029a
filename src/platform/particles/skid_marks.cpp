/*
 * Keeps a limited row of ground marks and draws a quad between each mark and the one it names as
 * its predecessor. AddMark returns a number that the caller passes back as `previous` to continue
 * a strip.
 */
#include "platform/particles/skid_marks.h"

#include "platform/render/draw_list.h"

namespace karvoss {
namespace {

constexpr float kLift = 0.03f;  // Units above the ground, clear of its depth.
constexpr float kShortestMark = 0.25f;

}  // namespace

KV_REGISTER(SkidMarks);

const SkidMarks::Mark* SkidMarks::Find(int number) const {
  // Numbers stay valid while old marks are dropped: with 10 dropped and 5 kept, 10 to 14 are found
  // and others give null.
  return number >= dropped_ && number - dropped_ < std::ssize(marks_) ? &marks_[number - dropped_] : nullptr;
}

int SkidMarks::AddMark(Vec3 point, Vec3 normal, float intensity, int previous) {
  // A strip's first mark has no side, so the strip starts in a point.
  Mark mark{point + normal * kLift, {}, intensity, previous};
  if (const Mark* last = Find(previous)) {
    if (Distance(last->centre, mark.centre) < kShortestMark) return previous;
    mark.side = Normalized(Cross(mark.centre - last->centre, normal)) * (width / 2);
  }
  marks_.push_back(mark);
  // At least one mark is kept, so the returned number always refers to the new one.
  for (; std::ssize(marks_) > std::max(maxMarks, 1); ++dropped_) marks_.pop_front();
  return dropped_ + static_cast<int>(marks_.size()) - 1;
}

Bounds SkidMarks::WorldBounds() const {
  Bounds bounds;
  for (const Mark& mark : marks_) bounds.Add({mark.centre - width, mark.centre + width});
  return bounds;
}

void SkidMarks::AddTriangles(DrawList& list, const View&, const Lighting&) const {
  const auto edge = [&](const Mark& mark, float side) {
    return DrawVertex{
        mark.centre + mark.side * side, {}, Pixel::From(color.WithAlpha(color.a * mark.intensity))};
  };
  for (const Mark& mark : marks_) {
    if (const Mark* last = Find(mark.previous)) {
      list.AddPolygon({}, std::array{edge(*last, -1), edge(mark, -1), edge(mark, 1), edge(*last, 1)});
    }
  }
}

}  // namespace karvoss
