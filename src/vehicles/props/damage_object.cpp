/*
 * Wears down a prop's health and makes it vanish a set time after the fatal hit.
 */
#include "vehicles/props/damage_object.h"

namespace karvoss {

KV_REGISTER(ACTDamageObject);

void ACTDamageObject::SetDamage(float damage, eTypeDamage) {
  _health = std::max(_health - damage, 0.f);
  // The exchange lets Break start once, so further hits during the wait do not start it again.
  if (_health <= 0 && !std::exchange(_isDead, true)) Start(Break());
}

Routine ACTDamageObject::Break() {
  co_await Seconds(_timeDeath);
  Vanish();
}

}  // namespace karvoss
