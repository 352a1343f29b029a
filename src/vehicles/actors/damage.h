// How things hurt each other without knowing each other's classes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/maths/vector.h"
#include "platform/reflect/enum_names.h"
#include "platform/scene/ref.h"

namespace karvoss {

class ACTWeapon;
class Node;

// None is for scripted kills, Period for damage over time.
KV_ENUM(eTypeDamage, None, Rocket, Explosion, Bullet, Ram, Period);

// The tags that tell friend from foe. The cars' layers have the same names.
inline constexpr const char* kPlayerSide = "Player";
inline constexpr const char* kSupportSide = "Support";
inline constexpr const char* kEnemySide = "Enemy";

// Whether the node or one of its ancestors carries one of the tags.
bool HasAnyParentTag(std::span<const std::string> tags, Ref<Node> node);

class IDamageItem {
 public:
  virtual float Health() const = 0;
  virtual void SetHealth(float value) = 0;
  virtual void SetDamage(float damage, eTypeDamage typeDamage) = 0;
  // From a collision at that point.
  virtual void SetImpulseDamage(float damage, Vec3 center) = 0;

 protected:
  ~IDamageItem() = default;
};

// What a weapon fires.
class IDamageDealer {
 public:
  float Damage = 0;
  std::vector<std::string> IgnoreTag;  // Those whom it spares.
  Ref<ACTWeapon> OwnerWeapon;

  // On top of the projectile's own speed.
  virtual void SetSpeed(float /*extra*/) {}
  // It has been placed, aimed and given its figures.
  virtual void Init() {}

 protected:
  ~IDamageDealer() = default;
};

}  // namespace karvoss
