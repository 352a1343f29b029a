/*
 * Acts on the live mission or its HUD through their singletons, and returns without effect when
 * there is none.
 */
#include "devtools/cheats/cheats.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/ui/canvas.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss::Cheats {
namespace {

constexpr float kDeadlyDamage = 1'000'000;

}  // namespace

void WinRace() {
  if (const auto mission = MANBaseManager::Instance())
    mission->OnTaskState(true, MANTaskManager::eTypeOver::Finish);
}

void KillPlayer() {
  // The killing is done by a health booster with a negative amount, -1,000,000.
  if (const auto mission = MANBaseManager::Instance())
    mission->Booster(ACTBooster::eTypeBooster::Health, -kDeadlyDamage, mission->playerControlls);
}

void ToggleImmortality() {
  const auto mission = MANBaseManager::Instance();
  if (!mission) return;
  MANPlayerManager& player = *mission->playerManager;
  player.SetImmortal(!player.Immortal());
  // Each flag flips from its own value, so immortality and endless fuel go together only while
  // they start out equal.
  player.playerControlls->infiniteFuel = !player.playerControlls->infiniteFuel;
}

void ToggleDisplay() {
  const auto display = LogicHUDController::Instance();
  if (!display) return;
  const Ref<Canvas> canvas = display->node->Get<Canvas>();
  // Only the canvas is switched; the HUD's node is left as it is.
  canvas->SetEnabled(!canvas->IsEnabled());
}

}  // namespace karvoss::Cheats
