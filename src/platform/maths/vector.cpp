/*
 * Builds the engine's vector helpers and its axis-aligned box on glm. Most direction work passes
 * through Normalized, whose zero for a very short vector carries on into Project, ProjectOnPlane
 * and MoveTowards without a division by zero. SmoothDamp keeps its state in the caller's velocity,
 * so the same variable must come back each step.
 */
#include "platform/maths/vector.h"

namespace karvoss {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;

}  // namespace

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortestDirection ? v / length : Vec3{};
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3{v, 0}); }

Vec3 ClampLength(Vec3 v, float longest) {
  const float length = Length(v);
  return length > longest ? v * (longest / length) : v;
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = Normalized(onto);
  // An onto without a direction gives zero here, so ProjectOnPlane then returns v unchanged.
  return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec3 a, Vec3 b) {
  if (a == Vec3{} || b == Vec3{}) return 0;
  // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where acos loses
  // digits.
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (deltaTime <= 0) return from;
  smoothTime = std::max(smoothTime, kShortestSmoothTime);
  // The exact solution of a critically damped spring over one step.
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  const Vec3 offset = ClampLength(from - to, maxSpeed * smoothTime);
  const Vec3 drift = (velocity + offset * frequency) * deltaTime;
  velocity = (velocity - drift * frequency) * decay;
  // A clamped offset moves the spring's rest point to from - offset, nearer than the real target.
  const Vec3 result = from - offset + (offset + drift) * decay;
  const bool overshot = Dot(to - from, result - to) > 0;
  if (!overshot) return result;
  velocity = {};
  return to;
}

bool Bounds::Contains(Vec3 point) const { return glm::min(point, min) == min && glm::max(point, max) == max; }

void Bounds::Add(Vec3 point) { Add(Bounds{point, point}); }

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 centre = matrix * Vec4{Centre(), 1};
  Vec3 extents{};
  // Absolute matrix columns weighted by the half sizes give the tightest box around the rotated
  // one.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3{matrix[axis]}) * Extents()[axis];
  return {centre - extents, centre + extents};
}

}  // namespace karvoss
