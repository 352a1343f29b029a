/*
 * Supplies scalar helpers for easing, wrapping and rounding. The angle functions rest on Repeat,
 * and the integer conversions on TruncateToInt.
 */
#include "platform/maths/scalar.h"

#include "platform/maths/vector.h"

namespace karvoss {

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // Runs the vector version along x alone; the velocity has to be copied in and back out.
  Vec3 moving{velocity, 0, 0};
  const Vec3 result = SmoothDamp(Vec3{from, 0, 0}, Vec3{to, 0, 0}, moving, smoothTime, deltaTime, maxSpeed);
  velocity = moving.x;
  return result.x;
}

float Repeat(float value, float length) {
  // floor also wraps negatives: Repeat(-90, 360) is -90 + 360 = 270. The clamp catches rounding
  // just outside the range.
  return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20. An exact half turn stays +180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * kSmallestPositive);
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamped before the cast, which is undefined for values outside int. Clamping doesn't remove
  // not-a-number, so that is tested first.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace karvoss
