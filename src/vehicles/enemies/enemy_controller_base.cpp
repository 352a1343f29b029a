#include "vehicles/enemies/enemy_controller_base.h"

#include "core/save/game_mission.h"
#include "mission/managers/base_manager.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/enemies/difficulty_table.h"

namespace karvoss {
namespace {

constexpr float kSecondsBetweenDecisions = 0.05f;
constexpr const char* kRimPower = "_RimPower";

bool Blinks(const MeshRenderer& part) {
  const std::string& name = part.node->name;
  const bool isWheel = name.find("wheel") != name.npos || name.find("vheel") != name.npos;
  return !isWheel && part.CurrentMaterial().GetFloat(kRimPower, kInfinity) != kInfinity;
}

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

Routine CONEnemyControllerBase::RemoveLater() {
  co_await Seconds(timeDeath);
  inited = false;
  node->SetActive(false);
}

Routine CONEnemyControllerBase::BlinkWhileAimedAt() {
  constexpr float kBlinkRate = 4, kBrightestRim = 2, kDimmestRim = 0.4f;
  for (float phase = 0; AimTarget;) {
    phase += Time::Delta() * kBlinkRate;
    for (const Ref<MeshRenderer>& part : _aimRenderers) {
      if (!part || !Blinks(*part)) continue;
      part->OwnMaterial().SetFloat(kRimPower, Lerp(kBrightestRim, kDimmestRim, std::abs(std::sin(phase))));
    }
    co_await NextFrame();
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
