/*
 * Plays the sounds of the garage, upgrades, shop and chests by mapping operations to actions of
 * the sound table. A sound that may be cut short leaves its handle in a file-level variable, where
 * the matching stop operation finds it. Car and upgrade numbers are turned into actions by one
 * bounds-checked lookup.
 */
#include "audio/music_manager.h"
#include "audio/vocabulary/cues.h"

namespace karvoss {
namespace {

using namespace cues;

// Indexed by the car number, so the order is part of the contract. Numbers 2 and 4 share the
// tank's sound.
constexpr Action kCarSounds[] = {Action::OnChangeCarJeep, Action::OnChangeCarViper, Action::OnChangeCarTank,
                                 Action::OnChangeCarBaggy, Action::OnChangeCarTank};
constexpr Action kUpgradeSounds[] = {Action::OnUpgradeMissile, Action::OnUpgradeArmor,
                                     Action::OnUpgradeEngine, Action::OnUpgradeFuel};
constexpr float kSilentCarWait = 1.5f;  // Seconds.

// For the upgrades, 3 gives OnUpgradeFuel, while 4 or -1 gives None. The sign is tested before the
// cast, which would turn -1 into a huge index.
Action Pick(std::span<const Action> actions, int index) {
  return index >= 0 && index < std::ssize(actions) ? actions[static_cast<size_t>(index)] : Action::None;
}

AudioAction* garageback = nullptr;
AudioAction* CarMotorInGarage = nullptr;
AudioAction* TickUpgrade = nullptr;
AudioAction* ShopMusic = nullptr;
AudioAction* GarageEffect = nullptr;
KV_RESETS(garageback, CarMotorInGarage, TickUpgrade, ShopMusic, GarageEffect);

}  // namespace

void MusicManager::GarageBackMusic() { garageback = Play(Action::GarageMusic); }
// The handle may stay, since GarageBackMusic overwrites it without looking at it.
void MusicManager::StopBackGarage() { Stop(garageback); }
void MusicManager::StartGarageEffect() { GarageEffect = Play(Action::SoundGarageEffect); }
void MusicManager::StopGarageEffect() { StopAndForget(GarageEffect); }
void MusicManager::SetChangeCar(int cars) { Play(Pick(kCarSounds, cars)); }
float MusicManager::GetChangeCar(int cars) {
  // Looks up the same action that SetChangeCar plays. If it has no clip length, the caller still
  // gets a wait of 1.5 seconds rather than none.
  return FirstClipLength(Pick(kCarSounds, cars)).value_or(kSilentCarWait);
}

void MusicManager::MotorGarageCar() {
  // The handle doubles as the running flag, so repeated calls do not restart the motor.
  // StopGarageMotor has to null it before the motor can start again.
  if (!CarMotorInGarage) CarMotorInGarage = Loop(Action::SoundMotorGarage);
}

void MusicManager::StopGarageMotor() { StopAndForget(CarMotorInGarage); }
void MusicManager::MetalClickToCar() { Play(Action::SoundClickToMetalCar); }

void MusicManager::SoundTimeUpgrade() {
  // Asks the action itself and not the stored handle, so a tick that is already playing is neither
  // restarted nor given a new handle.
  if (!IsPlaying(Audio::GetAction(Action::SoundTimeUpgrade))) TickUpgrade = Loop(Action::SoundTimeUpgrade);
}

void MusicManager::StopTimeUpgrade() { StopAndForget(TickUpgrade); }
void MusicManager::SetUpgrade(int upgrade) { Play(Pick(kUpgradeSounds, upgrade)); }
void MusicManager::SetStartUpgrade() { Play(Action::OnStartUpgrade); }
void MusicManager::SetFinishUpgrade() { Play(Action::OnFinishUpgrade); }
void MusicManager::AddBluePrintFinish() { Play(Action::OnFinishBluePrint); }
void MusicManager::SetShopMusic() { ShopMusic = Play(Action::SoundShopInterface); }
void MusicManager::StopShopMusic() { StopAndForget(ShopMusic); }
void MusicManager::SetWindowOpenShop() { Play(Action::OnShopWindowOpen); }
void MusicManager::OnBayShop(int /*value*/) { Play(Action::OnBuyShop); }
void MusicManager::BoosterFuelSound() { Play(Action::SoundBoosterFuel); }
void MusicManager::SetOpenBox() { Play(Action::OnOpenBox); }
void MusicManager::SoundRewardInBox() { Play(Action::SoundRewardInBox); }
void MusicManager::ClickBadBox() { Play(Action::SoundBadBoxClick); }
void MusicManager::ChestDown() { Play(Action::OnSpawnBox); }
void MusicManager::ChestShake() { Play(Action::SoundShakeBox); }
void MusicManager::AddSoundCoins() { Play(Action::SoundCoinsAdd); }

}  // namespace karvoss
