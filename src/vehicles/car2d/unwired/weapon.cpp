/*
 * Fires items from a shoot point, limited by a barrel and by `canShoot`. A volley clears that
 * flag, and the endless `Pause` coroutine sets it again after `PauseTime`. Both ways of firing end
 * in the `Fire` for one item, which decides whether the shot goes out, places and pushes the item,
 * and then charges the barrel. `Init` must run first, since it makes sure of a shoot point and
 * starts the pause.
 */
#include "vehicles/car2d/unwired/weapon.h"

#include "platform/physics/rigid_body.h"
#include "vehicles/car2d/barrel.h"

namespace karvoss::Norvane::Car2D::Modules {
namespace {

constexpr float kZeroMuzzle = 1e-10f;  // Squared length.

}  // namespace

KV_REGISTER(Weapon);

Barrel& Weapon::Reserve() {
  if (!_barrel) _barrel = node->Add<Barrel>();
  return *_barrel;
}

void Weapon::Init() {
  if (!ShootPoint) {
    ShootPoint = node;
    Log::Warning(
        "The shoot point transform was not seted, but Init function was called, by default shoot point was "
        "seted as this transform.");
  }
  SetModuleInited(true);
  StartPause();
}

void Weapon::Init(Ref<Node> shootPoint, Callback<float> valueChangeCallback, Callback<> shootCallback) {
  Reserve().OnValueChange = std::move(valueChangeCallback);
  ShootCallback = std::move(shootCallback);
  ShootPoint = shootPoint;
  Init();
}

void Weapon::Increase(int count) { Reserve().Increase(count); }

void Weapon::RemoveTarget(Ref<Node> target) {
  // Takes out one entry, so a target added twice stays listed once.
  if (const auto found = std::ranges::find(targets, target); found != targets.end()) targets.erase(found);
}

void Weapon::Fire(std::vector<Ref<Node>> items, int shotPerSec, Vec2 muzzle, Vec2 dir,
                  std::optional<float> force) {
  // Four shots a second wait 0.25 s between items. With a `PauseTime` of 1 the second to fourth
  // items find `canShoot` false and are skipped, not put off.
  Start(Volley(std::move(items), 1.f / static_cast<float>(shotPerSec), {muzzle, 0}, {dir, 0}, force));
  // Cleared after the start, because clearing it first would refuse the first item too.
  canShoot = false;
}

Routine Weapon::Volley(std::vector<Ref<Node>> items, float interval, Vec3 muzzle, Vec3 dir,
                       std::optional<float> force) {
  for (const Ref<Node>& item : items) {
    Fire(item, muzzle, dir, force);
    co_await Seconds(interval);
  }
}

void Weapon::Fire(Ref<Node> item, Vec3 muzzle, std::optional<Vec3> dir, std::optional<float> force) {
  // A refused item is neither moved nor shown, and costs nothing.
  if (!IsReady() || Reserve().Value() <= 0 || !canShoot) return;
  const float power = force.value_or(StartPower);
  if (LengthSquared(muzzle) < kZeroMuzzle) muzzle = ShootPoint->Position();
  // Placed before it is activated, so it does not appear at its old position.
  item->SetPosition(muzzle);
  item->SetActive(true);
  if (const Ref<RigidBody> body = item->Get<RigidBody>()) {
    if (!dir) throw Failure("{}: a shot with a body needs a direction", item->Path());
    // The shot starts with the carrier's speed, or a moving car would leave it behind.
    if (const Ref<RigidBody> carrier = ShootPoint->Get<RigidBody>()) body->SetVelocity(carrier->Velocity());
    // The direction is not normalised, so its length scales the force: 400 along (0.5, 0) pushes
    // with 200.
    body->AddForce({power * dir->x, power * dir->y, 0});
  }
  ShootCallback();
  Reserve().Use(usageValue);
}

Ref<Node> Weapon::Target() const {
  const Vec3 from = ShootPoint->Position();
  Ref<Node> choice;
  for (const Ref<Node>& target : targets) {
    if (!target || !target->IsActiveInScene()) continue;
    const bool ahead = target->Position().x > from.x;
    // From a shoot point at x = 0 with targets at x = -4, 5 and 3, the first is taken although it
    // is behind, 5 is farther off, and 3 replaces it.
    if (!choice || (ahead && karvoss::Distance(target->Position(), from) <
                                 karvoss::Distance(choice->Position(), from))) {
      choice = target;
    }
  }
  return choice;
}

void Weapon::OnEnable() { StartPause(); }

void Weapon::StartPause() {
  // Ends the earlier coroutine, so that `Init` and `OnEnable` together leave one running.
  pause_.Stop();
  pause_ = Start(Pause());
}

Routine Weapon::Pause() {
  while (true) {
    if (!canShoot && moduleEnabled()) {
      co_await Seconds(PauseTime);
      canShoot = true;
    }
    // Waiting a frame in each round keeps the endless loop from holding up the program.
    co_await NextFrame();
  }
}

}  // namespace karvoss::Norvane::Car2D::Modules
