#pragma once

#include "platform/physics/contacts.h"

namespace karvoss {

// Turns a car's collisions into damage for what it hits, and says how well each of its sides is armoured.
// Front and back are those of the node: "forward" is the end at -z, the car's nose.
class ACTRam : public Component, public CollisionListener {
 public:
  KV_NESTED_ENUM(ImpulseType, Damage, Defend);

  float angleInteraction = 30;  // Half the width of the front and the back sector, in degrees.
  float ramPower = 20;
  // Factors on the damage dealt.
  float dmgForw = 0, dmgBack = 0, dmgOther = 0;
  // The shares of ram damage that are kept off.
  float defForw = 0, defBack = 0, defOther = 0;

  float CalculateCoofDamage(Vec3 contact, Vec3 center, ImpulseType type) const;
  void OnCollisionEnter(const Collision& collision) override;

  KV_FIELDS(ACTRam, Component, angleInteraction, ramPower, dmgForw, dmgBack, dmgOther, defForw, defBack,
            defOther);
};

}  // namespace karvoss
