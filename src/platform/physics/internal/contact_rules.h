#pragma once

class btDynamicsWorld;

namespace karvoss::physics {

// Teaches Bullet which parts meet and how their surfaces behave. From then on a contact point's two indices
// are the ids of its fixtures.
void InstallContactRules(btDynamicsWorld& world);

}  // namespace karvoss::physics
