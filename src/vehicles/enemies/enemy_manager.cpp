/*
 * Keeps a mission's enemies, cars and targets, and ties them together by events. `Init` sets the
 * player as target before any enemy joins, since `AddEnemy` hands over the targets held at that
 * moment; later changes are passed on to the enemies already there. A death takes the enemy off
 * the lists, throws its reward ahead of the player and joins a batch, which is reported as a whole
 * when its time is up. Ghosts have a list of their own, and their deaths are merely counted.
 */
#include "vehicles/enemies/enemy_manager.h"

#include "core/helpers/helpers.h"
#include "core/save/levels.h"
#include "platform/maths/random.h"
#include "platform/physics/physics.h"
#include "vehicles/enemies/enemy_shootable.h"
#include "vehicles/enemies/ghost_actor.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/props/booster.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

constexpr int kLossesPerEasierLevel = 2;
// The content check caps a ghost's health at this same figure.
constexpr float kGhostKillingDamage = 9999;

constexpr float kDropLead = 10;  // A drop lands this far beyond the kill.
constexpr float kDropProbeHeight = 2.7f;
constexpr float kDropProbeReach = 100;
constexpr float kDropHover = 0.666f;
constexpr float kDropArcHeight = 3;
constexpr float kDropSeconds = 1;

// Eases a level that has been lost but never won, by one for every two losses: five losses give
// -2. A first win, or no record at all, gives 0.
int ReplayShift(int idtask) {
  const auto record = ProgressCokies::levelSave().GetLevelByID(idtask);
  return record && record->countWon == 0 ? -(record->loses / kLossesPerEasierLevel) : 0;
}

// A draw by weight; the weights need not add up to 1. With weights 1 and 3 and a random value of
// 0.5, `left` starts at 2, falls to 1 and then to -2, so the second item is drawn.
Pool::eTypePool DrawReward(const std::vector<CONEnemyControllerBase::RewardItem>& rewards) {
  float total = 0;
  for (const auto& item : rewards) total += item.chanceValue;
  float left = total * Random::Value();
  for (const auto& item : rewards) {
    left -= item.chanceValue;
    if (left <= 0) return item.killReward;
  }
  // Rounding can leave a trace above zero after the last item, which then wins. The list must not
  // be empty; `GenerateReward` sees to that.
  return rewards.back().killReward;
}

}  // namespace

void MANEnemyManager::Init(Ref<CONPlayerControlls> player, const Enemies& enemies, int idtask) {
  _allEnemies.clear();
  _player = player;
  _targets = {player};
  _vehicles->emplace_back(player);
  // Enemies read both figures in their own `Init`, so these must be set before that runs.
  CONEnemyControllerBase::difficultyByReplay = ReplayShift(idtask);
  CONEnemyControllerBase::difficultyByCompanion = 1;
  for (const auto& enemy : enemies) AddEnemy(enemy->node, false);

  // The first weapon is only the car's reference: the mission's gunner, mounted after this, hides it unless
  // it is theirs, and a hidden gun never aims. So the aim is followed on whichever gun the car shows.
  for (const Ref<ACTWeapon>& weapon : player->node->GetAllInChildren<ACTWeapon>(Hidden::Include)) {
    // Dropping the old subscription first keeps a second `Init` on the same car from hearing each
    // change twice.
    weapon->changedTarget.RemoveOwnedBy(this);
    weapon->changedTarget += {this, &MANEnemyManager::PlayerChangedTarget};
  }
}

void MANEnemyManager::AddEnemy(Ref<Node> go, bool isBoss) {
  const Ref<CONEnemyControllerBase> enemy = go->Get<CONEnemyControllerBase>();
  enemy->OnDead += {this, &MANEnemyManager::OnEnemyDead};
  if (isBoss) enemy->OnDead += {this, &MANEnemyManager::OnBossDie};
  _allEnemies.push_back(enemy);
  enemy->onActorDamage.Append(OnEnemyDamage);
  for (const auto& target : _targets) enemy->SetTarget(target);
  enemy->otherEnemies = otherEnemies;
  // Enemies that do not drive stay out of the car list.
  if (const auto car = enemy.As<IControllsVehicle>()) {
    _vehicles->push_back(car);
    car->Vehicles = _vehicles;
  }
  // Announced last, so that listeners find the enemy with its targets and lists in place.
  OnEnemyAdd(enemy);
}

void MANEnemyManager::AddGhost(Ref<CONGhostActor> ghost) {
  ghostActors.push_back(ghost);
  // The pool hands the same ghost out again, and each of its deaths counts once.
  ghost->onActorDead.RemoveOwnedBy(this);
  ghost->onActorDead += {this, [this] { ++_ghostKilled; }};
}

void MANEnemyManager::KillAllGhost() {
  // The list is emptied before the first blow, so a ghost added by a listener during the loop does
  // not disturb it.
  for (const auto& ghost : std::exchange(ghostActors, {}))
    ghost->SetDamage(kGhostKillingDamage, eTypeDamage::None);
}

void MANEnemyManager::Hunt(Ref<IControllsVehicle> target) {
  for (const auto& enemy : _allEnemies) enemy->SetTarget(target);
}

void MANEnemyManager::ChangePlayer(Ref<CONPlayerControlls> player) {
  _player = player;
  _targets = {player};
  Hunt(player);
}

void MANEnemyManager::AddSupport(Ref<IControllsVehicle> veh) {
  ++countEnemies;
  // Replaces the targets for enemies that join later, whereas a companion is added beside the
  // player. Enemies already here learn of either through `Hunt`.
  _targets = {veh};
  _vehicles->push_back(veh);
  Hunt(veh);
}

void MANEnemyManager::AddCompanion(Ref<IControllsVehicle> veh) {
  ++countEnemies;
  _hasCompanion = true;
  _targets.push_back(veh);
  _vehicles->push_back(veh);
  Hunt(veh);
}

void MANEnemyManager::ToAddTarget(Ref<IControllsVehicle> t) {
  otherEnemies->push_back(t->CarNode());
  _vehicles->push_back(t);
  for (const auto& enemy : _allEnemies) enemy->AddEnemy(t->CarNode());
}

void MANEnemyManager::ClearTargets() {
  if (_allEnemies.empty()) return;
  // Without a player, drops land in the dead enemy's own lane.
  _player = {};
  _targets.clear();
  for (const auto& enemy : _allEnemies) enemy->ClearEnemies();
}

void MANEnemyManager::SetWeaponShot(bool enable) {
  for (const auto& enemy : _allEnemies) {
    const auto shooter = enemy.As<CONEnemyShootable>();
    if (shooter && shooter->weapon) shooter->weapon->disableTargets = !enable;
  }
}

void MANEnemyManager::SetToPlayerDirection(Ref<Node> enemy, bool toPlayer) {
  const auto car = std::ranges::find(*_vehicles, enemy, &IControllsVehicle::CarNode);
  if (car == _vehicles->end()) return;
  (*car)->GoToPlayerDirection = toPlayer;
  (*car)->OffsetPlayerDirection = static_cast<float>(Random::Range(-2, 2));
}

void MANEnemyManager::PlayerChangedTarget(Ref<Node> newTarget) {
  // Every enemy is told, so the former target stops blinking as the new one starts; a null target
  // stops them all.
  for (const auto& enemy : _allEnemies) enemy->SetAimTarget(enemy->node == newTarget);
}

void MANEnemyManager::OnEnemyDead(Ref<CONEnemyControllerBase> con) {
  _enemyMultiList.push_back(con);
  // The first death opens the batch; those that follow while it is open just join the list.
  if (!_counting) Start(CountBatch());
  std::erase(_allEnemies, con);
  // Unsubscribed, so that a further death report from this enemy is not counted again.
  con->OnDead -= {this, &MANEnemyManager::OnEnemyDead};
  std::erase(*_vehicles, con);
  GenerateReward(*con);
}

// The time runs from the first death and later ones do not extend it.
Routine MANEnemyManager::CountBatch() {
  _counting = true;
  for (float elapsed = 0; elapsed < MULTIKILLTIME;) {
    elapsed += Time::Delta();
    co_await EndOfFrame();
  }
  // Closed before the report, so that a death which a listener causes opens the next batch.
  _counting = false;
  OnEnemyDie(std::exchange(_enemyMultiList, {}));
}

void MANEnemyManager::GenerateReward(const CONEnemyControllerBase& enemy) {
  if (enemy.rewards.empty()) return;
  const Vec3 from = enemy.node->Position();
  const Pool::eTypePool kind = DrawReward(enemy.rewards);
  const Ref<Node> drop = kind == Pool::eTypePool::None ? nullptr : Pool::Element(from, kind);
  // Null either because the draw was `None` or because the pool had nothing to hand out.
  if (!drop) return;

  Vec3 landing{from.x + kDropLead, from.y, LandingLane(*drop, *enemy.node)};
  // Probes from above the landing point, so that ground somewhat higher than the kill is found
  // too. If nothing is hit, the drop keeps the height of the kill.
  const Ray down{landing + kUp * kDropProbeHeight, -kUp};
  if (const auto ground = Physics::Raycast(down, kDropProbeReach, LayerMask::Of({"Ground", "Obs"}))) {
    landing = ground->point + kUp * kDropHover;
  }
  Start(Helpers::SetPosition(drop, landing, kDropArcHeight, kDropSeconds));
}

// Between the player and a friend, either of them can take it.
float MANEnemyManager::LandingLane(const Node& drop, const Node& enemy) const {
  if (!_player) return enemy.Position().z;
  const Ref<ACTBooster> booster = drop.Get<ACTBooster>();
  const bool heals = booster && booster->type == ACTBooster::eTypeBooster::Health;
  // One unit beside the player's lane: with a companion for every drop, otherwise for health once
  // `countEnemies` is 2. That count goes up with supports and companions, not with enemies.
  return _player->Direction() + ((heals && countEnemies >= 2) || _hasCompanion ? 1.f : 0.f);
}

}  // namespace karvoss
