/*
 * Drives the escorted car by the player's: OnStart finds the vehicle and fixes the default
 * direction and top speed, then OnFrame steers, releases the brake and chooses full or no
 * throttle. Contacts gathered by OnCollisionStay feed roof_, which OnFrame asks whether its time
 * has run out.
 */
#include "vehicles/player/support_controller.h"

#include "mission/managers/base_manager.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {

KV_REGISTER(CONSupportController);

void CONSupportController::OnStart() {
  CONDamageActor::OnStart();
  if (!vehicle) {
    vehicle = node->Get<CONVehicleController>();
    Log::Error("{}: Vehicle is not assigned", node->name);
  }
  // The z at which the car starts is the direction it keeps while GoToPlayerDirection is off.
  _defaultDirection = node->Position().z;
  SetDirection(_defaultDirection);
  if (player) SetMaxSpeed(player->MaxSpeed() * _coofSpeedCar);
}

void CONSupportController::OnFrame() {
  constexpr float kLongestLead = 7;
  if (!player) return;
  SetDirection(GoToPlayerDirection ? player->Direction() + OffsetPlayerDirection : _defaultDirection);
  vehicle->Break(false, 0);
  // Leads are measured along x. At x = 20 with the player at 10 the lead is 10, above 7, so the
  // car coasts; at 7 or less, or behind, it gets full throttle.
  vehicle->Accelerate(node->Position().x - player->CarPosition().x > kLongestLead ? 0.f : 1.f);
  // Damage equal to all remaining health sends this death through the ordinary damage path.
  if (roof_.HasRunOut()) SetDamage(Health(), eTypeDamage::None);
}

void CONSupportController::OnCollisionStay(const Collision&) { roof_.NoteContact(*vehicle->rigid); }

void CONSupportController::Dead(eTypeDamage type) {
  CONDamageActor::Dead(type);
  if (const auto mission = MANBaseManager::Instance())
    mission->OnPlayerFail(MANTaskManager::eTypeOver::Support);
}

}  // namespace karvoss
