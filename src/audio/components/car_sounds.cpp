// Sounds that cars and weapons carry. Only content names these components.

#include "audio/components/engine_sound.h"
#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {

// Warns of low health and low fuel.
class SoundPlayerComponent : public Component {
 public:
  Ref<CONPlayerControlls> player;  // The node's own, when empty.
  float PercentHp = 15;
  float PercentFuel = 15;

  void OnStart() override {
    if (!player) player = node->Get<CONPlayerControlls>();
  }

  void OnFrame() override {
    if (MANGameManager::CurrentState() != MANGameManager::eStates::Game) return OnDisable();
    if (Time::Delta() == 0 || !IsDriven()) return;
    Warn(player->_currentHealth, player->health / 100 * PercentHp, &MusicManager::SetNowHp,
         &MusicManager::StopHp);
    Warn(player->benzineCapacity, player->startCapacity / 100 * PercentFuel, &MusicManager::SetNowFuel,
         &MusicManager::StopFuel);
  }

  void OnDisable() override {
    MusicManager::StopHp();
    MusicManager::StopFuel();
  }

 private:
  // A companion is made from the same templates, and would cut the player's warnings short. Only the car that
  // the player drives has a running engine sound.
  bool IsDriven() const {
    const auto engine = player->node->Get<CONSoundPlayerController>();
    return engine && engine->IsEnabled();
  }

  // With nothing left, the warning stays as it is.
  static void Warn(float left, float bound, void (*start)(), void (*stop)()) {
    if (left >= bound) {
      stop();
    } else if (left > 0) {
      start();
    }
  }

  KV_FIELDS(SoundPlayerComponent, Component, player, PercentHp, PercentFuel);
};

class SoundWeaponShotComponent : public Component {
 public:
  Ref<ACTWeapon> Gun;  // The node's own, when empty.
  Audio::Action source = Audio::Action::None;
  float soundVolume = 1;

  void OnStart() override {
    if (!Gun) Gun = node->Get<ACTWeapon>();
    Gun->IsShoot += {this, &SoundWeaponShotComponent::Gun_IsShoot};
  }

  void Gun_IsShoot(bool) { MusicManager::SetShotGun(source, soundVolume); }

  KV_FIELDS(SoundWeaponShotComponent, Component, Gun, source, soundVolume, Gun_IsShoot);
};

KV_REGISTER(SoundPlayerComponent, SoundWeaponShotComponent);

}  // namespace karvoss
