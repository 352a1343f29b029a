#include "vehicles/enemies/enemy_controller_base.h"

#include <ranges>

#include "core/save/game_mission.h"
#include "mission/managers/base_manager.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/enemies/difficulty_table.h"

namespace karvoss {
namespace {

constexpr float kSecondsBetweenDecisions = 0.05f;
constexpr const char* kRimPower = "_RimPower";
constexpr const char* kAimColor = "_AimColor";
constexpr const char* kOutlineWidth = "_OutlineWidth";

bool Blinks(const MeshRenderer& part) {
  const std::string& name = part.node->name;
  const bool isWheel = name.find("wheel") != name.npos || name.find("vheel") != name.npos;
  return !isWheel && part.CurrentMaterial().GetFloat(kRimPower, kInfinity) != kInfinity;
}

// While the enemy is the target, each part that blinks wears a copy of its paint, drawn with a line around
// its outline in the paint's aim colour, if it has one: a light that shows on every paint, even on red among
// red, where a rim would wash over the body. The paint comes back however the blink ends, the target moving
// on or the enemy being hidden, so that a car taken from the pool again, or one whose paint something else
// drives, such as a boss's, is not left at some moment of the pulse.
class BorrowedPaints {
 public:
  explicit BorrowedPaints(const std::vector<Ref<MeshRenderer>>& parts) {
    for (const Ref<MeshRenderer>& part : parts) {
      if (!part || !Blinks(*part)) continue;
      worn_.push_back({part, part->material});
      const Color aim = part->material->GetColor(kAimColor);
      if (aim == kClear) continue;
      part->OwnMaterial().SetKeyword("USE_OUTLINE", true);
      part->OwnMaterial().SetColor("_OutlineColor", aim);
    }
  }
  BorrowedPaints(const BorrowedPaints&) = delete;
  BorrowedPaints& operator=(const BorrowedPaints&) = delete;
  ~BorrowedPaints() {
    for (const auto& [part, paint] : worn_) {
      if (part) part->material = paint;
    }
  }

  // The rim's power, and the outline's width, which is widest where the rim is.
  void Pulse(float rimPower, float outlineWidth) const {
    for (const Ref<MeshRenderer>& part : worn_ | std::views::keys) {
      if (!part) continue;
      part->OwnMaterial().SetFloat(kRimPower, rimPower);
      part->OwnMaterial().SetFloat(kOutlineWidth, outlineWidth);
    }
  }

 private:
  std::vector<std::pair<Ref<MeshRenderer>, Asset<Material>>> worn_;
};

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

void CONEnemyControllerBase::SetAimTarget(bool aimed) {
  _aimTarget = aimed;
  // A blink that has not yet seen the last change goes on; on a hidden enemy none starts.
  if (aimed && !_blink.IsRunning()) _blink = Start(BlinkWhileAimedAt());
}

// A lower power spreads the rim over more of the body; the outline's widths are in units.
Routine CONEnemyControllerBase::BlinkWhileAimedAt() {
  constexpr float kBlinkRate = 4, kNarrowestRim = 2, kWidestRim = 0.4f, kThinnest = 0.03f, kThickest = 0.09f;
  const BorrowedPaints lit(_aimRenderers);
  for (float phase = 0; _aimTarget;) {
    phase += Time::Delta() * kBlinkRate;
    const float pulse = std::abs(std::sin(phase));
    lit.Pulse(Lerp(kNarrowestRim, kWidestRim, pulse), Lerp(kThinnest, kThickest, pulse));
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
