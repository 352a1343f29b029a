#pragma once

#include "vehicles/actors/damage.h"

namespace karvoss {

// The burst of a projectile: full damage to all within the radius but the spared, and a push to every body.
struct Splash {
  Vec3 centre{};
  float radius = 0;
  float power = 0;  // The impulse at the centre.
  float damage = 0;
  eTypeDamage kind = eTypeDamage::None;
  std::vector<std::string> spared;  // Tags.
  bool shakesCamera = true;

  void Burst() const;
};

// Remembers whom a blast has already reached, since a car may have several colliders in it.
class Reached {
 public:
  // True for something that exists, the first time it is asked about.
  template <class T>
  bool IsNew(const Ref<T>& object) {
    if (!object || std::ranges::count(seen_, object.Id()) > 0) return false;
    seen_.push_back(object.Id());
    return true;
  }

 private:
  std::vector<ObjectId> seen_;
};

}  // namespace karvoss
