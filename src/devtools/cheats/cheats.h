// What the cheat window's buttons do. Nothing is checked against the game's rules, and what changes in the
// save reaches the disk with the next regular write.
#pragma once

namespace karvoss::Cheats {

// --- The running mission; outside one they do nothing

void WinRace();
void KillPlayer();
void ToggleImmortality();
void ToggleDisplay();

// --- Belongings

void OpenAllCars();
void RestSpecialCars();
void ChangeUpgradeCar(int id);
void AddFuel();
void AddPremiumMoney();
void EndDoubleCoins();
void RaiseAchievements();
void ResetMegapacks();
void ActivateMegapacks();
void ToggleInterstitials();

// --- The campaign

void OpenAllLevels();
void OpenAllGamePlus();
void WinAllLevels();
// Its bosses are left ready to be fought.
void CompleteLocation(int location);
void ResetBossRewards();
void ShowFinishAnimation();
void ForgetFinishAnimation();
void SwitchCampaign();
void ResetGamePlus();
void UnlockGamePlus();
// Lists the scenes that the campaign needs up to that location in the profile's "scenes.txt", and the others
// in "scenes not use.txt".
void SaveSceneToFile(int idLocation);

// --- Events and daily things

void AgeDayMissions();
void AgeSaloonDailyTimer();
void CloseSaloonDailyMissions();
// The tournament's stage, from 0.
void ChangeSaveToItem(int id);
void ResetEventBoss();
void FillMine();
void AgeMine();
void NextZovorevadDay();
void ResetZovorevad();
void AgeZovorevadDay();

}  // namespace karvoss::Cheats
