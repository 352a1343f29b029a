#pragma once

#include <optional>
#include <vector>

#include "vehicles/car2d/module_base.h"

namespace karvoss::Norvane::Car2D {
class Barrel;
}

namespace karvoss::Norvane::Car2D::Modules {
namespace Interfaces {

class IWeaponModule {
 public:
  virtual void Init(Ref<Node> shootPoint, Callback<float> valueChangeCallback, Callback<> shootCallback) = 0;
  virtual void Increase(int count) = 0;
  virtual void AddTarget(Ref<Node> target) = 0;
  virtual void RemoveTarget(Ref<Node> target) = 0;
  virtual void Fire(std::vector<Ref<Node>> items, int shotPerSec, Vec2 muzzle, Vec2 dir,
                    std::optional<float> force = std::nullopt) = 0;
  virtual void Fire(Ref<Node> item, Vec3 muzzle, std::optional<Vec3> dir = std::nullopt,
                    std::optional<float> force = std::nullopt) = 0;

 protected:
  ~IWeaponModule() = default;
};

}  // namespace Interfaces

// Throws things from its shoot point with a force, one shot a pause. Each shot costs `usageValue` of a
// barrel: name one in `_barrel` to give it a capacity, since the module never sets one.
class Weapon : public Car2DModuleBase, public Interfaces::IWeaponModule {
 public:
  Ref<Node> ShootPoint;
  float Distance = 40;  // Only carried with the settings.
  float StartPower = 400;
  float PauseTime = 1;  // Seconds between shots.
  bool canShoot = true;
  float usageValue = 1;
  Callback<> ShootCallback;
  std::vector<Ref<Node>> targets;
  Ref<Node> newTarget;
  Ref<Barrel> _barrel;  // Added to the car when none is named.

  void Init() override;
  void Init(Ref<Node> shootPoint, Callback<float> valueChangeCallback, Callback<> shootCallback) override;
  void Increase(int count) override;
  // Duplicates are kept.
  void AddTarget(Ref<Node> target) override { targets.push_back(target); }
  void RemoveTarget(Ref<Node> target) override;
  // In the x-y plane. Later items go out only if the pause has ended by their turn.
  void Fire(std::vector<Ref<Node>> items, int shotPerSec, Vec2 muzzle, Vec2 dir,
            std::optional<float> force = std::nullopt) override;
  // A zero muzzle is the shoot point. An item with a body needs a direction.
  void Fire(Ref<Node> item, Vec3 muzzle, std::optional<Vec3> dir = std::nullopt,
            std::optional<float> force = std::nullopt) override;
  // The first active target, unless a later one ahead of the shoot point is nearer.
  Ref<Node> Target() const;

  void OnEnable() override;

 private:
  Barrel& Reserve();
  void StartPause();
  Routine Volley(std::vector<Ref<Node>> items, float interval, Vec3 muzzle, Vec3 dir,
                 std::optional<float> force);
  Routine Pause();

  RoutineHandle pause_;

  KV_FIELDS(Weapon, Car2DModuleBase, ShootPoint, Distance, StartPower, PauseTime, canShoot, usageValue,
            targets, newTarget, _barrel, AddTarget, RemoveTarget);
};

}  // namespace karvoss::Norvane::Car2D::Modules
