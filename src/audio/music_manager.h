#pragma once

#include "audio/audio.h"

namespace karvoss {

// The game's sound vocabulary: one operation for each moment that is heard. Volume arguments have no effect;
// the sound table does the mixing.
class MusicManager {
 public:
  // The game has paused all sound, so that losing the focus need not.
  static inline bool isPause = false;
  // Which warning loops are running.
  static inline bool time = false;
  static inline bool hp = false;
  static inline bool fuel = false;
  KV_RESETS(isPause, time, hp, fuel);

  // --- Control of all sound

  static void StopAllMusic();
  static void FinishStopMusic();
  // Unlike the two above, this lets sequences of clips go on.
  static void DisableAudioEfectToFinish();
  static void Pause();
  static void Resume();
  static void SoundZero();
  // Applies the saved volumes.
  static void SoundVolume();

  // --- Menus, hub, map and saloon

  static void SoundPreloader();
  static void StopPreloaderSound();
  static void SetButtonMusic();
  // Stops a click that started in this frame, for a sound that takes its place.
  static void SilenceClickOfThisFrame();
  static void SetButtonBackMusic();
  static void SeIsClickButtonPlus(bool value);
  static void SetTransitionWindow();
  static void SetFlyCard();
  static void CameraClick();
  static void SetInterfaceMusic();
  static void OnFireCrossmenu();
  static void OnDisableFireCrossmenu();
  static void StopGui();
  static void OnOpenMap();
  static void MapBackMusic();
  static void StopMapBackMusic();
  static void SetPlayMarkerInMap();
  static void OnDeactiveMarkerMap();
  static void StartButtonMap();
  static void OnSaloonOpenDoor();
  static void SetNoiseSaloon();
  static void SaloonMusicBack();
  static void SetStopSaloonMusic();
  static void SetDisableSaloonNoise();
  static void TextSaloonDial();
  static void StopTextDial();
  static void SoundRewardInSaloon();
  static void OnGarageEnter();

  // --- Garage, shop and rewards

  static void GarageBackMusic();
  static void StopBackGarage();
  static void SetChangeCar(int cars);
  // How long that sound lasts, in seconds.
  static float GetChangeCar(int cars);
  static void MotorGarageCar();
  static void StopGarageMotor();
  static void MetalClickToCar();
  static void SoundTimeUpgrade();
  static void StopTimeUpgrade();
  static void SetUpgrade(int upgrade);
  static void SetStartUpgrade();
  static void SetFinishUpgrade();
  static void AddBluePrintFinish();
  static void SetShopMusic();
  static void StopShopMusic();
  static void SetWindowOpenShop();
  static void OnBayShop(int value = 0);
  static void BoosterFuelSound();
  static void SetOpenBox();
  static void SoundRewardInBox();
  static void ClickBadBox();
  static void ChestDown();
  static void ChestShake();
  static void AddSoundCoins();
  // The workshop's clatter as the garage opens, cut short when it closes.
  static void StartGarageEffect();
  static void StopGarageEffect();

  // --- Missions and results

  static void BriefindSound();
  static void StopBriefing();
  static void SetGameMusic();
  static void SetZovorevadMusic();
  static void SetStartMotor();
  static void MotorNewLoopPasive();
  static AudioAction* RocketSound();
  static void SetNowRocket();
  // A warning starts once, and only while a mission is being played.
  static void SetNowHp();
  static void StopHp();
  static void SetNowFuel();
  static void StopFuel();
  static void SetNowTime();
  static void StopTimer();
  static void OnTask();
  static void NitroSound(Vec3 position);
  // Bikers, and kamikazes, keep quiet for three seconds of game time after a line.
  static void OnBikeTalk(Vec3 position);
  static void OnBikeJump();
  static void OnTalkKamikadze();
  static void PlayAudio(Audio::Action audio, float volumeSound = 1, bool isBack = false);
  static void PlayAudio(std::string_view audio, float volumeSound = 1, bool isBack = false);
  static void SetShotGun(Audio::Action action, float soundVolume = 1);
  static void SetShotGun(std::string_view action, Vec3 position, float soundVolume = 1);
  // Plays the action's first clip at full volume, unknown to the action.
  static void SetShotGun(std::string_view action, float soundVolume = 1);
  static AudioAction* OnPlayType(std::string_view type, Vec3 position, float minRadius, float maxRadius);
  static void SetSoundFinish(bool win);
  static float LenghtFinishSound(bool win);
  static void SetMusicWinGame();
  static void PlayChargesFinishStat();
  static void SoundFinishStat();
  static float GetLenghtFinishSound();
};

}  // namespace karvoss
