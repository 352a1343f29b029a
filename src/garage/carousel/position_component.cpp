/*
 * Position starts as the node's own, so a component nobody has set leaves the node where it was.
 */
#include "garage/carousel/position_component.h"

namespace karvoss {

KV_REGISTER(PositionComponent);

void PositionComponent::OnCreate() { Position = node->Position(); }
void PositionComponent::OnLateFrame() { node->SetPosition(Position); }

}  // namespace karvoss
