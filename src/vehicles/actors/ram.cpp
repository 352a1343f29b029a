/*
 * Sorts a contact into front, back or side by its angle to the node, and picks the factor for that
 * sector. The same sorting serves the damage a collision deals and the defence of whoever is hit,
 * told apart by ImpulseType.
 */
#include "vehicles/actors/ram.h"

#include "vehicles/actors/damage.h"

namespace karvoss {

KV_REGISTER(ACTRam);

float ACTRam::CalculateCoofDamage(Vec3 contact, Vec3 center, ImpulseType type) const {
  const bool hurts = type == ImpulseType::Damage;
  // The vector runs from the contact to the centre, so an angle near 0 means a contact on the end
  // away from Forward(), the car's nose.
  const float angle = Angle(node->Forward(), Normalized(center - contact));
  if (angle < angleInteraction) return hurts ? dmgForw : defForw;
  if (angle > 180 - angleInteraction) return hurts ? dmgBack : defBack;
  return hurts ? dmgOther : defOther;
}

void ACTRam::OnCollisionEnter(const Collision& collision) {
  constexpr float kHarmlessBlow = 0.5f;
  constexpr float kDamagePerBlow = 25;
  const Ref<IDamageItem> victim = collision.other->node->GetInParents<IDamageItem>();
  if (!victim) return;
  // With a factor of 1, a ramPower of 20 and a speed of 10 the blow is 2, which deals 50 damage.
  // At a speed of 2.5 it is exactly 0.5 and deals none.
  const float blow = CalculateCoofDamage(collision.point, node->Position(), ImpulseType::Damage) *
                     Length(collision.relativeVelocity) * ramPower / 100;
  if (blow > kHarmlessBlow) victim->SetImpulseDamage(blow * kDamagePerBlow, collision.point);
}

}  // namespace karvoss
