#include "platform/maths/rotation.h"

namespace karvoss {
namespace {

// The axis of the shortest turn. Between opposites any perpendicular would do; the vertical is preferred,
// so that a car told to face the other way turns round instead of over.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
  for (const Vec3 axis : {Cross(Normalized(from), Normalized(to)), ProjectOnPlane(kUp, from)}) {
    if (Normalized(axis) != Vec3{}) return axis;
  }
  return kRight;
}

float ToPositiveDegrees(float radians) {
  constexpr float kRoundingNoise = 1e-4f;  // Would otherwise turn a hair below 0 into 360.
  const float degrees = radians * kRadiansToDegrees;
  return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
  const Vec3 right = axes[0];
  const Vec3 up = axes[1];
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn: book it as yaw.
  if (level < 1e-4f) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)),
          ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3{} ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  const Vec3 right = Normalized(Cross(up, forward));
  if (right == Vec3{}) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3{right, Cross(forward, right), forward});
}

Quat FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurnAxis(from, to)); }

Quat Normalized(Quat rotation) { return glm::normalize(rotation); }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
  return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Normalized(from) == Vec3{} || Normalized(to) == Vec3{}) return Lerp(from, to, t);
  return RotateTowards(Normalized(from), to, Angle(from, to) * Clamp01(t)) *
         Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
  return AngleAxis(std::min(Angle(from, to), maxDegrees), TurnAxis(from, to)) * from;
}

}  // namespace karvoss
