/*
 * Connects the player's car to the rest of the mission. Init picks the weapon, takes control of
 * the car, hands it the enemies and sets its figures; EnableDelegates then subscribes to the car's
 * remaining events, and CreateCompanion can follow once the player's car is in place. _targets
 * holds the enemies independently of any weapon, so that ChangePlayer can fill the weapons of a
 * new car. Input arrives through SetTouch and SetSwipe and waits in _playable for that component's
 * next frame.
 */
#include "vehicles/player/player_manager.h"

#include "audio/components/engine_sound.h"
#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/daily_tasks.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission/managers/base_manager.h"
#include "platform/particles/particle_system.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/enemies/enemy_controller_base.h"
#include "vehicles/looks/skinner_controller.h"
#include "vehicles/player/companion_controller.h"
#include "vehicles/player/playable_vehicle_controller.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/support_controller.h"
#include "vehicles/weapons/rocket_launcher.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

constexpr int kTutorialDamageLevel = 3;
constexpr float kBeginnersFuelFactor = 2;  // Until the first win.

// Looks up each figure by car index and upgrade level. It serves the companion as well as the
// player, so the beginner's doubled fuel reaches both: a configured 500 becomes 1000.
void ApplyStats(CONPlayerControlls& car, int index, int armor, int damage, int speed, int fuel) {
  const bool beginner = ProgressCokies::levelSave().CountWonLevels() == 0;
  car.SetMaxSpeed(KVGameConfig::GetValueConfig(index, "Speed", speed));
  car.SetRocketDamage(KVGameConfig::GetValueConfig(index, "Damage", damage));
  car.benzineCapacity =
      KVGameConfig::GetValueConfig(index, "Fuel", fuel) * (beginner ? kBeginnersFuelFactor : 1);
  car.SetRamPower(KVGameConfig::GetRamConfig(index, armor));
  car.SetMaxHealth(KVGameConfig::GetValueConfig(index, "Armor", armor));
  car.RocketLauncher()->upgrade = damage;
}

// Adds to what the weapon already has and does not look for duplicates.
void AppendTargets(ACTWeapon& weapon, const ACTWeapon::Targets& targets) {
  weapon.targets->insert(weapon.targets->end(), targets.begin(), targets.end());
}

// Takes out the first match only and ignores a target that is not there. If two weapons hold the
// same list, AddEnemyToWishList enters an enemy twice, and one removal per weapon takes both
// entries out.
void RemoveOne(ACTWeapon::Targets& targets, Ref<Node> target) {
  if (const auto found = std::ranges::find(targets, target); found != targets.end()) targets.erase(found);
}

void SetOutlined(CONPlayerControlls& car, bool outlined) {
  if (car.skinner) car.skinner->SetOutlined(outlined);
}

// Damage 10, delay 0.5 and count 2 give 40. Only the first weapon is counted, and only the ratio
// between two cars is used.
float Firepower(const CONPlayerControlls& car) {
  const ACTWeapon& gun = *car.Weapons().at(0);
  return gun.damage / gun.delayShooting * static_cast<float>(gun.countShoots);
}

}  // namespace

void MANPlayerManager::Init(Ref<CONPlayerControlls> player,
                            const std::vector<Ref<CONEnemyControllerBase>>& enemies, int id, bool tutorial) {
  playerRevives = 0;
  const auto task = ConfigLoader::GetConfigs(MANLevelBuilder::TypeLevel)->Task(id);
  taskGiver_ = task ? std::optional(task->taskGiver) : std::nullopt;
  // Comes before TakeTheWheel, which collects the weapons found on the car at that moment.
  player->ChangeWeapon(taskGiver_.value_or(0));
  TakeTheWheel(player);
  // Needs the weapons that TakeTheWheel has collected; before it, the enemies would reach _targets
  // alone.
  for (const auto& enemy : enemies) AddEnemyToWishList(enemy->node);
  // A task with custom cars keeps the figures the car came with. Without a task row, the saved
  // upgrades apply.
  if (!task || !task->customCars) {
    const int index =
        MANLevelBuilder::Zovorevad() ? Helpers::ATOMCAR : ProgressCokies::progressGame().choosenCar;
    const auto& saved = ProgressCokies::shop().cars.at(index);
    SetUpgradeToCar(player, index, saved.armorProgress,
                    tutorial ? kTutorialDamageLevel : saved.damageProgress, saved.speedProgress,
                    saved.fuelProgress);
  }
  SetOutlined(*player, true);
}

// Shared by Init and ChangePlayer. It replaces _playable, _sound and _playerWeapon, so whatever
// the previous car needs from them must be done first. Of the car's events it subscribes only to
// damage; the others wait for EnableDelegates.
void MANPlayerManager::TakeTheWheel(Ref<CONPlayerControlls> player) {
  playerControlls = player;
  player->onActorDamage += {this, &MANPlayerManager::PlayerDamageReceive};
  _playable = player->node->Add<CONPlayableVehicleController>();
  _sound = player->node->Add<CONSoundPlayerController>();
  _playerWeapon = player->node->GetAllInChildren<ACTWeapon>();
  for (const Ref<ACTWeapon>& weapon : _playerWeapon) weapon->highPriorityTag = kEnemySide;
}

// Init does not call this, while ChangePlayer does so itself. The car must already be set and have
// its vehicle controller.
void MANPlayerManager::EnableDelegates() {
  CONPlayerControlls& car = *playerControlls;
  car.onActorDead += {this, &MANPlayerManager::PlayerDead};
  car.onEndHp += {this, &MANPlayerManager::OnEndHp};
  car.OnFuelEnd += {this, [this] { playerFuelEnd(); }};
  car.Impulsed += {this, [this](Vec3 offset, float damage) { playerImpulse(offset, damage); }};
  car.onRocketLaunch += {this, &MANPlayerManager::OnRocketLaunch};
  car.onRamShot += {this, &MANPlayerManager::onRamShot};
  car.Vehicle()->OnNitroUse += {this, &MANPlayerManager::PlayerUseNitro};
}

void MANPlayerManager::ChangePlayer(Ref<CONPlayerControlls> player) {
  CONPlayerControlls& old = *playerControlls;
  const auto leave = [this](auto&... events) { (events.RemoveOwnedBy(this), ...); };
  leave(old.onActorDead, old.onEndHp, old.OnFuelEnd, old.Impulsed, old.onActorDamage, old.onRocketLaunch,
        old.onRamShot);
  // These still belong to the old car; TakeTheWheel overwrites both references.
  _sound->SetEnabled(false);
  _playable->SetEnabled(false);
  SetOutlined(old, false);

  TakeTheWheel(player);
  SetOutlined(*player, true);
  EnableDelegates();
  for (const Ref<ACTWeapon>& weapon : _playerWeapon) {
    weapon->isPlayerWeapon = true;
    // The new car's weapons missed the earlier AddEnemyToWishList calls and get the enemies
    // collected so far.
    AppendTargets(*weapon, _targets);
  }
}

Ref<Node> MANPlayerManager::Player() const {
  return playerControlls.Readable() ? playerControlls->node : nullptr;
}

void MANPlayerManager::SetUpgradeToCar(Ref<CONPlayerControlls> car, int choosen, int armor, int damage,
                                       int speed, int fuel) {
  if (!car->skinner) return;
  // The levels are plain ints and their order differs between SetAllUpgrades, ApplyStats,
  // SetUpStats and CreateCompanion, so a swapped pair would still compile.
  car->skinner->SetAllUpgrades(damage, speed, armor, fuel);
  ApplyStats(*car, choosen, armor, damage, speed, fuel);
  car->skinner->SetToGameShader();
}

// The skinner gets the levels as they are, while the figures use at least level 0: armor -1
// reaches the skinner as -1 and is looked up as 0. The car must have a skinner.
void MANPlayerManager::SetUpStats(int speed, int damage, int fuel, int armor) {
  playerControlls->skinner->SetAllUpgrades(damage, speed, armor, fuel);
  ApplyStats(*playerControlls, ProgressCokies::progressGame().choosenCar, std::max(armor, 0),
             std::max(damage, 0), std::max(speed, 0), std::max(fuel, 0));
}

// Needs a player's car with at least one weapon, whose targets and priority tag the companion
// takes over. Setting companionControlls also puts its weapons into FriendlyWeapons, so enemies
// added later reach them too.
void MANPlayerManager::CreateCompanion(Ref<Node> go, int choosen, int damage, int armor, int speed,
                                       int fuel) {
  const Ref<CONPlayerControlls> companion = companionControlls = go->Get<CONPlayerControlls>();
  companion->infiniteFuel = true;
  companion->ChangeWeapon(taskGiver_.value_or(-1));
  go->Add<CONCompanionController>()->player = playerControlls;
  SetUpgradeToCar(companion, choosen, armor, damage, speed, fuel);

  const ACTWeapon& reference = *playerControlls->Weapons().at(0);
  for (const Ref<ACTWeapon>& weapon : companion->Weapons()) {
    AppendTargets(*weapon, *reference.targets);
    weapon->highPriorityTag = reference.highPriorityTag;
  }
  // The companion is offered no revive, so running out of health kills it at once.
  companion->onEndHp += {companion, [companion] { companion->Dead(eTypeDamage::None); }};
  companion->onActorDead += {this, &MANPlayerManager::SuppDead};
  // Compares finished figures, so it must follow SetUpgradeToCar.
  ScaleEnemiesToCompanion();
  go->SetActive(false);
}

// Averages the player's share of the companion's firepower, rocket damage and health, then
// truncates the inverse. Shares of 0.5, 0.3 and 0.4 average 0.4, and 1 / 0.4 = 2.5 gives 2.
void MANPlayerManager::ScaleEnemiesToCompanion() const {
  const CONPlayerControlls& player = *playerControlls;
  const CONPlayerControlls& companion = *companionControlls;
  const float ratio = (Firepower(player) / Firepower(companion) + player.Damage() / companion.Damage() +
                       player.MaxHealth() / companion.MaxHealth()) /
                      3;
  const int divisor = TruncateToInt(1 / ratio);
  CONEnemyControllerBase::difficultyByCompanion = static_cast<float>(divisor);
  Log::Info("Plus difficult: {}", divisor);
}

// Built anew on each call, so a support car or companion that joins during the mission is included
// from then on.
std::vector<Ref<ACTWeapon>> MANPlayerManager::FriendlyWeapons() const {
  std::vector<Ref<ACTWeapon>> weapons = _playerWeapon;
  if (support) std::ranges::copy(support->weapons, std::back_inserter(weapons));
  if (companionControlls) std::ranges::copy(companionControlls->Weapons(), std::back_inserter(weapons));
  return weapons;
}

void MANPlayerManager::AddEnemyToWishList(Ref<Node> enemy) {
  _targets.push_back(enemy);
  for (const Ref<ACTWeapon>& weapon : FriendlyWeapons()) weapon->targets->push_back(enemy);
}

void MANPlayerManager::RemoveEnemyFromWishList(Ref<Node> enemy) {
  RemoveOne(_targets, enemy);
  for (const Ref<ACTWeapon>& weapon : FriendlyWeapons()) RemoveOne(*weapon->targets, enemy);
}

void MANPlayerManager::SetWeaponsShot(bool enable) {
  // The target lists stay filled, so the weapons can resume with the same enemies. Support and
  // companion weapons are not affected.
  for (const Ref<ACTWeapon>& weapon : _playerWeapon) weapon->disableTargets = !enable;
}

void MANPlayerManager::SetTouch(int value) {
  // _playable clears the value at the end of its frame, so a held pedal must be sent again every
  // frame.
  if (!disableTouch && _playable) _playable->touchValue = value;
}

void MANPlayerManager::SetSwipe(int value) {
  if (!disableSwipe && _playable) _playable->swipeValue = value;
}

void MANPlayerManager::SetPlayerNitro() { playerControlls->Vehicle()->SetNitro(); }
void MANPlayerManager::SetStartMotor() { _sound->SetStart(); }

bool MANPlayerManager::Immortal() const { return playerControlls->immortal; }

// The companion is left out, and Immortal reports the player's car alone.
void MANPlayerManager::SetImmortal(bool immortal) {
  playerControlls->immortal = immortal;
  if (support) support->immortal = immortal;
}

void MANPlayerManager::PlayerDamageReceive(Ref<CONDamageActor> actor, float damage, eTypeDamage type) {
  // Truncated: 25 damage to a car with 200 health reports 12, and less than one percent reports 0.
  playerDamage(TruncateToInt(damage / actor->MaxHealth() * 100));
  if (type == eTypeDamage::Period) _hasPeriodDamage = true;
}

// Each frame's flag is cleared as it is read and compared with the last one, so listeners hear
// only changes. Damage in frames 1 and 2 sends true in frame 1, nothing in frame 2 and false in
// frame 3.
void MANPlayerManager::OnLateFrame() {
  const bool hurting = std::exchange(_hasPeriodDamage, false);
  if (std::exchange(_prevPeriodDamage, hurting) != hurting) changePeriodDamage(hurting);
}

void MANPlayerManager::OnRocketLaunch(bool rocketsRemain) {
  if (rocketsRemain) {
    ++ProgressCokies::Daily().launchedRockets.count;
  } else {
    MusicManager::SetNowRocket();
  }
}

void MANPlayerManager::onRamShot(int layer) {
  const bool hitCar = LayerMask::Of({kPlayerSide, kEnemySide, kSupportSide}).Contains(layer);
  MusicManager::PlayAudio(hitCar ? Audio::Action::OnRamHighthit : Audio::Action::OnRamMedHit);
}

void MANPlayerManager::PlayerUseNitro(bool enable) {
  const auto& flames = playerControlls->nitroParticle;
  for (const Ref<ParticleSystem>& flame : flames) {
    // The node is activated before Play. Switching off only stops the flames and leaves their
    // nodes active.
    if (enable) flame->node->SetActive(true);
    enable ? flame->Play() : flame->Stop();
  }
  // A car without flames gets no nitro camera either.
  if (!enable || flames.empty()) return;
  const auto config = ConfigLoader::GameConfig();
  MANBaseManager::Instance()->SetNitroCamera(config->timeNitro * 2, config->powerNitro);
}

}  // namespace karvoss
