#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace karvoss {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesToRadians = kPi / 180;
constexpr float kRadiansToDegrees = 180 / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();

// Unlike std::clamp these are defined for crossed limits: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }
// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Where the value lies between the two, in 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
// Critically damped smoothing. `velocity` is the caller's memory between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// Wraps into 0..length, also from below.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn between two angles in degrees, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

// All four are defined for every input: they saturate, and not-a-number gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);  // Halves go to the even neighbour.

}  // namespace karvoss
