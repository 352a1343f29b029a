// What a fight asks for by name or by row must be there: a pool hands out nothing, silently, for a name it
// lacks.

#include "core/checks/table_rules.h"
#include "core/config/scr_defficile_level.h"
#include "core/pools/generation_event_in_pool.h"
#include "platform/scene/templates.h"
#include "vehicles/enemies/escort_spawner.h"
#include "vehicles/enemies/ghost_actor.h"
#include "vehicles/enemies/ghost_boss.h"
#include "vehicles/enemies/granade_thrower.h"
#include "vehicles/enemies/waypoint_car.h"
#include "vehicles/weapons/explosion_center.h"
#include "vehicles/weapons/missile_rocket.h"
#include "vehicles/weapons/rocket_bomb.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

using Kind = Pool::eTypePool;

constexpr const char* kPoolTemplate = "Effects/Pool";
// A zero-based index, so a table needs at least 36 rows. It also bounds the rows that a spawner
// may call in.
constexpr size_t kWaypointRow = 35;
// `MANEnemyManager::KillAllGhost` deals this same figure from a constant of its own, so change the
// two together.
constexpr float kMostGhostHealth = 9999;

// `Kind::None` asks for nothing and so passes. Any other kind must be found by its enum name under
// one of the pool template's children; if the template itself is missing, they all fail.
bool IsStocked(Kind kind) {
  const Ref<Node> pool = Templates::Load(kPoolTemplate);
  return kind == Kind::None ||
         (pool && std::ranges::any_of(pool->ChildrenView(), [&](const Ref<Node>& holder) {
            return static_cast<bool>(holder->FindChild(EnumName(kind)));
          }));
}

// Gathers kinds from hidden nodes too. Duplicates stay in, so a missing kind is reported once for
// each component that asks for it.
std::vector<Kind> KindsAskedFor(const Node& root) {
  std::vector<Kind> kinds;
  // `T` is deduced from the member pointer, so one argument picks both the component to look for
  // and the field to read. For an inherited field it would be the base class that declares it.
  const auto collect = [&]<class T>(Kind T::* field) {
    for (const Ref<T>& user : root.GetAllInChildren<T>(Hidden::Include)) kinds.push_back(*user.*field);
  };
  collect(&ACTWeapon::ObjThrow);
  collect(&ACTMissileRocket::follower);
  collect(&CONEnemyThrowGranade::granade);
  collect(&CONGhostBoss::rocketLaunch);
  collect(&GenerationEventInPool::TypeOnPool);
  for (const auto& enemy : root.GetAllInChildren<CONEnemyControllerBase>(Hidden::Include)) {
    for (const auto& reward : enemy->rewards) kinds.push_back(reward.killReward);
  }
  return kinds;
}

void CheckSupplies(Ref<Node> root, const std::string& file) {
  const TableRules rules(file);
  for (const Kind kind : KindsAskedFor(*root)) {
    rules.Require(IsStocked(kind), "asks for {}, which {} lacks", EnumName(kind), kPoolTemplate);
  }
  for (const auto& rocket : root->GetAllInChildren<ACTMissileRocket>(Hidden::Include)) {
    rules.Require(rocket->node->IsActive(), "{} is stored hidden and would swallow its first launch",
                  rocket->Path());
    rules.Require(static_cast<bool>(rocket->trailPosition), "{} has no place for its trail", rocket->Path());
  }
  for (const auto& blast : root->GetAllInChildren<ExplosionCenter>(Hidden::Include)) {
    rules.Require(blast->radius > 0 && blast->lifeTime > 0, "{} needs a radius and a life time",
                  blast->Path());
  }
}

void CheckEnemyTable(const char* name, const SCRDefficileLevel* table) {
  const TableRules rules(name);
  if (!table || !rules.Require(table->Items.size() > kWaypointRow, "needs {} rows", kWaypointRow + 1)) return;
  for (size_t i = 0; i < table->Items.size(); ++i) {
    const UnitDifficultItem& row = table->Items[i];
    // A row that fails is skipped, because the checks below dereference `go`.
    if (!rules.Require(row.go && !row.Units.empty(), "{} needs a template and a level", row.name)) continue;
    const bool fits = i == kWaypointRow ? static_cast<bool>(row.go->Get<CONEnemyControllerWaypoint>())
                                        : static_cast<bool>(row.go->Get<CONEnemyControllerBase>());
    rules.Require(fits, "row {} must be the waypoint car and every other an enemy, unlike {}", kWaypointRow,
                  row.name);
    const auto spawner = row.go->Get<CONEnemySpawner>();
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends:
    // -1 and 35 fail, 0 to 34 pass. A spawner thus cannot call in the waypoint car's row.
    rules.Require(!spawner || static_cast<size_t>(spawner->typeEnemy) < kWaypointRow, "{} calls in no enemy",
                  row.name);
  }
}

void CheckFixedNames() {
  using enum Pool::eTypePool;
  // This list is kept by hand: a kind that no component field names is checked only if it stands
  // here.
  for (const Kind kind : {Sleeve, Ram_efc, Missile_1, Missile_2, Missile_3, Missile_4, Missile_5}) {
    TableRules(kPoolTemplate).Require(IsStocked(kind), "lacks {}", EnumName(kind));
  }
  const TableRules rules("The content");
  const auto ghost = Templates::Load<CONGhostActor>("Cars/Enemy/Ghost/Ghost");
  rules.Require(ghost && ghost->health <= kMostGhostHealth, "needs a ghost that the nitro can kill");
  rules.Require(static_cast<bool>(Templates::Load<ACTRocketBomb>(CONGhostBoss::PATHHALLOWEENROCKET)),
                "has no falling rocket for the ghost boss");
  // Both tables face the same rules because `EnemyRow` uses one index for whichever of them the
  // mission plays.
  CheckEnemyTable("CNFDefficileLevel", ConfigLoader::EnemyDifficulty());
  CheckEnemyTable("CNFDefficileLevelGamePlus", ConfigLoader::EnemyDifficultiGamePlus());
}

KV_CONTENT_CHECK(&CheckSupplies);
KV_CONTENT_CHECK(&CheckFixedNames);

}  // namespace
}  // namespace karvoss
