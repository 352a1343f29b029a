#include "vehicles/player/playable_vehicle_controller.h"

#include "core/app/man_game_manager.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/input/input.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

// Not behind the pause, its settings, the briefing, the revive or the result, nor behind a dialogue that
// stops the game, such as a boss's talk, which leaves the state at Game: a key pressed there would fire
// rockets and turn the gun of a car that the player cannot see drive.
bool KeysDrive() {
  using State = MANGameManager::eStates;
  const State state = MANGameManager::CurrentState();
  return Time::Scale() != 0 && state != State::Pause && state != State::Settings &&
         state != State::BriefGame && state != State::Revive && state != State::FinishWin;
}

}  // namespace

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
  if (!mission || !KeysDrive()) return;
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
