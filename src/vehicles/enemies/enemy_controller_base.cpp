#include "vehicles/enemies/enemy_controller_base.h"

#include "core/save/game_mission.h"
#include "mission/managers/base_manager.h"
#include "vehicles/enemies/difficulty_table.h"

namespace karvoss {
namespace {

constexpr float kSecondsBetweenDecisions = 0.05f;

void BookKill(eTypeDamage type) {
  if (type != eTypeDamage::Rocket && type != eTypeDamage::Ram) return;
  const bool byRocket = type == eTypeDamage::Rocket;
  using enum SCRDailyMission::eTypeTask;
  ++ProgressCokies::gamesMission().GetMission(byRocket ? KillRocket : KillTaran)->MyValues;
  if (const auto mission = MANBaseManager::Instance()) {
    byRocket ? mission->IncreaseKillRocket() : mission->IncreaseKillRam();
  }
}

}  // namespace

KV_REGISTER(CONEnemyControllerBase, CONEnemyStatic);

void CONEnemyControllerBase::Init() {
  _reward = 0;
  if (isDifficultItem) ApplyDifficulty();
  inited = true;
}

void CONEnemyControllerBase::ApplyDifficulty() {
  const UnitDifficultItem& row = EnemyRow(difficultyItem);
  const float level = static_cast<float>(difficulty + difficultyByReplay) / difficultyByCompanion;
  difficulty = std::isfinite(level) ? Clamp(TruncateToInt(level), 1, static_cast<int>(row.Units.size())) : 1;

  const UnitDefficileOnLevel& unit = row.AtDifficulty(difficulty);
  health = addHealth = unit.hp;
  addCooldown = unit.cooldown;
  addSpeed = unit.speed;
  addDamage = unit.damage;
  _reward = row.reward;
  FillHealth();
}

Routine CONEnemyControllerBase::Think() {
  while (true) {
    if (!inited) co_await NextFrame();
    Execute();
    co_await Seconds(kSecondsBetweenDecisions);
  }
}

void CONEnemyControllerBase::ClearEnemies() {
  otherEnemies->clear();
  players.clear();
}

void CONEnemyControllerBase::Dead(eTypeDamage type) {
  CONDamageActor::Dead(type);
  BookKill(type);
  inited = false;
  OnDead(this);
}

}  // namespace karvoss
