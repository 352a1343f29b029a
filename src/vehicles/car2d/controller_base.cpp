/*
 * Finds a car's modules on first request and passes the calls for sending and receiving state on
 * to them. The accessors hand their own cached reference to a shared lookup, so the node is
 * searched once and later calls return the same module. Modules::Power serves both turbo and jump,
 * so these two are told apart by force mode rather than by type.
 */
#include "vehicles/car2d/controller_base.h"

#include "vehicles/car2d/unwired/animator_skiner.h"
#include "vehicles/car2d/unwired/health.h"
#include "vehicles/car2d/unwired/power.h"
#include "vehicles/car2d/unwired/state_cast.h"
#include "vehicles/car2d/unwired/suspension.h"
#include "vehicles/car2d/unwired/weapon.h"

namespace karvoss::Norvane::Car2D {

KV_REGISTER(Car2DControllerBase);

Ref<Modules::Health> Car2DModulesFacade::HealthModule() { return Module(_healthmodule); }
Ref<Modules::Suspension> Car2DModulesFacade::SuspensionModule() { return Module(_suspensionmodule); }
Ref<Modules::Weapon> Car2DModulesFacade::WeaponModule() { return Module(_bombmodule); }
Ref<Modules::AnimatorSkiner> Car2DModulesFacade::SkinerModule() { return Module(_skinerModule); }
Ref<Modules::Cast> Car2DModulesFacade::CastModule() { return Module(_castmodule); }
Ref<Modules::Recive> Car2DModulesFacade::ReciveModule() { return Module(_recivemodule); }

Ref<Modules::Power> Car2DModulesFacade::TurboModule() { return PowerModule(_turbomodule, false); }
Ref<Modules::Power> Car2DModulesFacade::JumpModule() { return PowerModule(_jumpmodule, true); }

Ref<Modules::Power> Car2DModulesFacade::PowerModule(Ref<Modules::Power>& cached, bool impulse) {
  if (cached) return cached;
  const ForceMode mode = impulse ? ForceMode::Impulse : ForceMode::Force;
  // The first module in the node's list with the wanted mode is kept. A later change of its
  // forceMode does not move the cached reference to another one.
  for (const Ref<Modules::Power>& power : node->GetAll<Modules::Power>()) {
    if (power->forceMode == mode) return cached = power;
  }
  // Reached only when no module has the mode, even if the node holds a Power of the other one.
  return cached = node->Add<Modules::Power>();
}

// The sender and the receiver are only fetched, or added, and initialised; the body goes to them first.
void Car2DControllerBase::InitCast() { CastModule()->Init(); }
void Car2DControllerBase::InitCast(Ref<RigidBody> body) { CastModule()->Init(body); }
void Car2DControllerBase::UpdateModule(float dt) { CastModule()->UpdateModule(dt); }
void Car2DControllerBase::InitRecive() { ReciveModule()->Init(); }
void Car2DControllerBase::InitRecive(Ref<RigidBody> body) { ReciveModule()->Init(body); }
void Car2DControllerBase::SetPosition(Vec3 pos, Vec3 t) { ReciveModule()->SetPosition(pos, t); }

}  // namespace karvoss::Norvane::Car2D
