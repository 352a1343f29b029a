/*
 * Declares the static front of the audio code, through which callers start sounds by action or by
 * clip and steer volume, pause and music. An action call looks the action up and lets it choose
 * its clips, which then come back through the clip calls below. Sounds and music have separate
 * volumes, switches and pause flags, so a change to one kind leaves the other as it was. The class
 * holds no state itself; that lives in the table and the service.
 */
#pragma once

#include <span>
#include <string_view>

#include "audio/actions/audio_action.h"

namespace karvoss {

// Plays the actions of the sound table, and passes the rest on to the sound service. Once that is gone, at
// the end of the run, every call does nothing.
class Audio {
 public:
  // A value finds its action by its name. `None`, `OnFallingRocks` and `OnSoundRocketBoom` have none.
  KV_NESTED_ENUM(Action, None = 0, InterfaceMusic = 1, GameMusic = 2, OnFallingRocks = 110,
                 OnStartMotor = 121, OnLoopMotor = 122, OnFinishWin = 123, OnFinishLose = 124, OnTask = 126,
                 OnTimer = 127, OnTransitionWindow = 129, OnNowFuel = 130, OnNowRocket = 131, OnNowHp = 132,
                 OnMashinegun = 134, OnShotGun = 135, OnAntiTank = 136, OnMinigun = 137, OnGranate = 138,
                 OnCirculate = 139, OnRamMedHit = 141, OnRamHighthit = 142, OnSoundRocketStart = 151,
                 OnSoundRocketBoom = 152, OnStopMotor = 153, OnButtonClick = 180, OnRam = 182,
                 OnOpenBox = 183, OnSpawnBox = 184, OnButtonClickBack = 185, OnStartUpgrade = 186,
                 OnFinishUpgrade = 187, OnBoxCrash = 188, OnEnemyDie = 189, OnUpgradeMissile = 201,
                 OnUpgradeArmor = 202, OnUpgradeEngine = 203, OnUpgradeFuel = 204, OnUpgradeTimer = 205,
                 OnChangeCarJeep = 211, OnChangeCarViper = 212, OnChangeCarTank = 213, OnChangeCarBaggy = 214,
                 OnAddBluePrint = 221, OnFinishBluePrint = 222, OnEating = 231, OnFire = 241,
                 OnMarkerMap = 253, OnBuyShop = 260, OnBayClickPlus = 265, OnBayClickMinus = 266,
                 OnShopWindowOpen = 271, OnShopWindowClose = 272, OnNoiseSaloon = 281, OnMapEnter = 291,
                 OnGarageEnter = 292, OnSaloonEnter = 293, GarageMusic = 301, MapMusic = 302,
                 SaloonMusic = 303, SoundCamera = 311, SoundCards = 321, SoundPreloader = 331,
                 SoundBoosterFuel = 351, SoundRewardInSaloon = 361, SoundTimeUpgrade = 362,
                 SoundTextDial = 363, SoundOpenBoxFinishWindow = 364, SoundChargesFinishStat = 365,
                 SoundMotorGarage = 366, SoundWinGame = 367, SoundFinishTickSum = 368,
                 SoundFamilyPortrate = 369, SoundStartButton = 370, SoundClickToMetalCar = 371,
                 SoundCoinsAdd = 372, SoundBadBoxClick = 373, SoundShakeBox = 374, SoundBriefingMusic = 375,
                 SoundGarageEffect = 376, SoundShopInterface = 377, SoundPistol = 378, SoundUzi = 379,
                 SoundOnBaggi = 380, SoundOnMotuk = 381, OnSawSound = 382, TalkBike = 383, TalkJumpBike = 384,
                 TalkBossMan1 = 386, TalkBossMan2 = 387, TalkBossWoman = 388, SoundRewardInBox = 389,
                 NitroSound = 390, GUISalut = 391, ChemicalSound = 392, ZovorevadSound = 393);

  // These give the table's own action, which all its callers share, or null when there is none.
  static AudioAction* PlayAction(Action action, bool loop = false);
  // The enum forms turn their value into its name and end up here, so both find the same entry.
  static AudioAction* PlayAction(std::string_view action, bool loop = false);
  // The place applies to the plays of this call only. A background action ignores it, and the loop
  // flag as well.
  static AudioAction* PlayAction(Action action, Vec3 position, float minRadius, float radius,
                                 bool loop = false);
  static AudioAction* PlayAction(std::string_view action, Vec3 position, float minRadius, float radius,
                                 bool loop = false);
  // Looks the action up without playing it.
  static AudioAction* GetAction(Action action);
  static AudioAction* GetAction(std::string_view action);

  // The forms without a volume take the service's for it, and so apply it twice.
  static Ref<SoundSource> PlayClip(Asset<SoundClip> clip);
  // The volume is a factor on the service's: 0.5 under a sound volume of 0.8 plays at 0.4. The
  // result is empty while sound is disabled.
  static Ref<SoundSource> PlayClip(Asset<SoundClip> clip, float volume, bool loop = false);
  static Ref<SoundSource> PlayClip(Asset<SoundClip> clip, float volume, bool loop, Vec3 position,
                                   float minRadius, float radius);
  // An empty list gives null.
  static Ref<SoundSource> PlayRandom(std::span<const Asset<SoundClip>> clips);
  static Ref<SoundSource> PlayBackgroundMusic(Asset<SoundClip> clip);
  // If music of the same name is already on, its source comes back and the new volume and loop are
  // not applied.
  static Ref<SoundSource> PlayBackgroundMusic(Asset<SoundClip> clip, float volume, bool loop);
  // Unlike PlayRandom it takes its volume from the caller, and the music always loops.
  static Ref<SoundSource> PlayBackgroundMusicRandom(float volume, std::span<const Asset<SoundClip>> clips);

  // Has no effect while sound is disabled. An action that plays its clips in turn without a place
  // also holds its next clip back until the pause is over.
  static void Pause();
  static void Resume();
  // Also lifts the pause. It ends sources, not the sequence of an action; AudioAction::Stop does
  // that.
  static void Stop();
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();
  static void StopBackgroundMusic();

  static float soundVolume();
  // Reaches sounds that are already playing as well as later ones.
  static void SetSoundVolume(float volume);
  static float musicVolume();
  static void SetMusicVolume(float volume);
  static bool soundEnabled();
  // Disabling stops the pooled sounds, and enabling does not bring them back.
  static void SetSoundEnabled(bool enabled);
  static bool musicEnabled();
  // Disabling only pauses the music, so enabling can take it up again.
  static void SetMusicEnabled(bool enabled);
  static bool paused();
  static bool pausedBackground();
  static bool isBackgroundMusicPlaying();
};

}  // namespace karvoss
