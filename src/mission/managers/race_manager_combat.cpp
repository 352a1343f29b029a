// Kills, combos, the nitro, and what stars and boosters add to the car.
#include <ranges>

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/game_mission.h"
#include "core/save/progress_game.h"
#include "mission/managers/race_manager.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "vehicles/enemies/enemy_controller_base.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {

// Handles enemies reported dead in one call. Each pays its reward and leaves the wish list, but
// only those accepted by CountKill feed the nitro. From a progress of 0.5, a single kill leads to
// 0.626, while two together are a combo and fill it to 1.
void MANRaceManager::OnEnemyDie(const Enemies& enemies) {
  int counted = 0;
  for (const Ref<CONEnemyControllerBase>& enemy : enemies) {
    moneyEarned += enemy->Reward();
    counted += CountKill(*enemy);
    playerManager->RemoveEnemyFromWishList(enemy->node);
  }
  if (counted > 1) CountCombo(counted);
  if (counted == 1)
    playerManager->SetPlayerProgressNitro(playerManager->PlayerProgressNitro() + ADDNITROPERENEMY);
  LogicHUDController::Instance()->SetNitroProgress(playerManager->PlayerProgressNitro());
}

bool MANRaceManager::CountKill(const CONEnemyControllerBase& enemy) {
  // Static enemies and nodes tagged "Lock" pay money but do not count as kills, so wrecking two of
  // them at once makes no combo.
  if (dynamic_cast<const CONEnemyStatic*>(&enemy) || enemy.node->tag == "Lock") return false;
  ++kills;
  ++taskManager_.killedEnemies;
  ++ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::KillEnemis)->MyValues;
  LogicHUDController::Instance()->SetKills(kills);
  // The objective's own counter moves only for tasks that are about kills.
  if (MANTaskManager::CountsKills(task->task)) LogicHUDController::Instance()->SetCountKilsEnemy(kills);
  return true;
}

void MANRaceManager::CountCombo(int counted) {
  // Paid per combo and not per enemy, with the fraction cut off: three wrecks at once earn the
  // same as two.
  moneyComboKill += TruncateToInt(ConfigLoader::FinishCoef()->rewardForComboKill);
  ++comboKills;
  ++comboKillsCounter_;
  ++ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::KomboKills)->MyValues;
  playerManager->SetPlayerProgressNitro(1);
  LogicHUDController::Instance()->ComboKillsVisibleEffect(counted);
}

// A star's nitro is held in its own flag, so it is ready whatever the progress says.
bool MANRaceManager::IsNitroReady() const { return playerManager->PlayerProgressNitro() >= 1 || nitro_; }

void MANRaceManager::CheckForNitro() {
  if (comboKillsCounter_ > 0 || IsNitroReady()) LogicHUDController::Instance()->ShowNitroButton(true);
}

void MANRaceManager::FireNitro() {
  if (!IsNitroReady()) return;
  MusicManager::NitroSound(playerControlls->node->Position());
  playerManager->SetPlayerNitro();
  playerManager->SetPlayerProgressNitro(0);
  // Progress, combo counter and star flag are all cleared; one left over would make CheckForNitro
  // offer the nitro again.
  comboKillsCounter_ = 0;
  nitro_ = false;
  LogicHUDController::Instance()->ShowNitroButton(true);
  LogicHUDController::Instance()->SetNitroProgress(0);
  enemyManager->KillAllGhost();
}

// The stars are those of the garage's chosen car, whichever car is driven.
Routine MANRaceManager::ApplyStars() {
  // SetManagers starts this routine before it registers the car with the display. Waiting for the
  // end of the frame puts the stars' booster display after that.
  co_await EndOfFrame();
  const int car = ProgressCokies::progressGame().choosenCar;
  const std::vector<StartItem>& stars = ConfigLoader::CarUpgrade()->Cars.at(car).StarsEffects;
  // The first stars earned take effect, in table order: two stars out of three effects give the
  // first two. take also copes with more stars than effects.
  for (const StartItem& star : stars | std::views::take(Helpers::GetPlayerStar(car))) {
    if (star.type == ETypeStarEffect::Nitro) {
      // Set before CheckForNitro, which reads it.
      nitro_ = true;
      CheckForNitro();
      playerManager->SetPlayerProgressNitro(1);
      LogicHUDController::Instance()->SetNitroProgress(1);
    } else if (star.type == ETypeStarEffect::Rocket) {
      BuyBustersCar(SCRBoosters::ETypeBossters::rocket, star.value);
    } else if (star.type == ETypeStarEffect::Health) {
      // The share is remembered so that a health booster bought later adds to it. The count of 0
      // applies the star alone.
      playerControlls->startUpgradeBoost = startCoefHealth_ = star.value;
      BuyBustersCar(SCRBoosters::ETypeBossters::hp, 0);
    }
  }
}

void MANRaceManager::BuyBustersCar(SCRBoosters::ETypeBossters type, float count) {
  CONPlayerControlls& car = *playerControlls;
  switch (type) {
    case SCRBoosters::ETypeBossters::hp:
      // Replaces the booster health instead of adding to it, which is why the star's share is part
      // of the sum. With health 100, a star of 0.2 and a booster of 0.3, the result is 50, not 30.
      car.boosterHp = car.startHpBoost = car.Health() * (startCoefHealth_ + count);
      LogicHUDController::Instance()->RegisterBoosterPlayerCar(startCoefHealth_ + count);
      break;
    case SCRBoosters::ETypeBossters::fuel:
      // Here count is a share of the present fuel: 80 with 0.5 gives a booster tank of 40.
      car.boosterFuel = car.startFuelBoost = car.benzineCapacity * count;
      break;
    case SCRBoosters::ETypeBossters::rocket: car.SetRockets(car.Rockets() + TruncateToInt(count)); break;
  }
}

}  // namespace karvoss
