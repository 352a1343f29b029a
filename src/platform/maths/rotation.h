#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/maths/vector.h"

namespace karvoss {

// Note that its constructor takes w first.
using Quat = glm::quat;

inline const Quat kNoRotation{1, 0, 0, 0};

// Degrees, applied about z, then x, then y. Yaw 90 takes +z to +x; positive pitch lowers +z.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3{x, y, z}); }
// Each angle reads back in 0..360.
Vec3 ToEuler(Quat rotation);

// The axis may have any length. In these three a zero direction gives no rotation.
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

Quat Normalized(Quat rotation);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
float Angle(Quat a, Quat b);
// Both take the shorter way and clamp t.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
// Turns the direction and keeps the length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

}  // namespace karvoss
