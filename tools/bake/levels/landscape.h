// The ground of a course and what stands around it, in the scene format, as its look describes them.
#pragma once

#include "bake/levels/course.h"

namespace karvoss {

// One node for each of the look's strips and each segment of the course, and the colliders that carry the
// cars.
Json WriteGround(const Course& course, const Json& look);

// The node of a look's event dressing, which the mission switches on when it is played as an event.
inline constexpr const char* kEventDressing = "EventDressing";

// The look's bands of props, scattered along the whole course, and those of its dressing under their own
// node.
Json WriteScenery(const Course& course, const Json& look, uint64_t seed);

}  // namespace karvoss
