// Measures of objects and angles, for tools that place things.
#pragma once

#include "platform/scene/node.h"

namespace karvoss::geometry {

// In the node's own space, around the meshes in its tree, each moved to its node but not turned or scaled.
// Empty without any.
Bounds GetLocalIntersects(Ref<Node> object);
// The same around its colliders, as they would lie if the node were not turned.
Bounds GetLocalIntersectsPhys(Ref<Node> object);

// In degrees, -180 to 180. From the heading of `a` to that of `b`:
float GetSignedAngleZ(Quat a, Quat b);
// Between their up axes as seen from the side, less a quarter turn.
float GetSignedAngleY(Quat a, Quat b);
// Tries the angle a full turn away as well; one that still lies outside takes the nearer limit.
float ClampAngle(float angle, float min, float max);

}  // namespace karvoss::geometry
