#include "vehicles/player/playable_vehicle_controller.h"

#include "mission/managers/base_manager.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/input/input.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {

void CONPlayableVehicleController::OnStart() {
  _playerControlls = node->Get<CONPlayerControlls>();
  _playerControlls->SetDirection(node->Position().z);
}

void CONPlayableVehicleController::OnFrame() {
  CheckKeyboard();
  if (blockControlls) touchValue = swipeValue = 0;
  SetControlls();
  touchValue = swipeValue = 0;
}

void CONPlayableVehicleController::CheckKeyboard() {
  const auto mission = MANBaseManager::Instance();
  if (!mission) return;
  if (Input::KeyPressed(Key::Z)) mission->OnEventValue("Turel");
  if (Input::KeyPressed(Key::X)) mission->OnEventValue("Rocket");
  if (Input::KeyPressed(Key::Space)) mission->OnEventValue("Nitro");
  if (const float pedal = Input::VerticalAxis(); pedal != 0)
    mission->OnEventValue(pedal < 0 ? "Break" : "Gas");
}

void CONPlayableVehicleController::SetControlls() {
  _playerControlls->Accelerate(static_cast<float>(touchValue));
  if (swipeValue > 0) _playerControlls->LaunchRocket();
  if (swipeValue < 0) {
    _playerControlls->RotateWeapon();
    if (const auto hud = LogicHUDController::Instance()) hud->ChangeWeapon(!_playerControlls->WatchingBack());
  }
}

}  // namespace karvoss
