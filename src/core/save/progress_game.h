#pragma once

#include "core/save/progress_cokies.h"
#include "platform/time/date_time.h"

namespace karvoss {

// All progress that is not the wallet, a car or a mission: fuel, settings, tutorials, offers and event
// counters. Dates are UTC unless marked local.
struct ProgressCokies::ProgressGame {
  struct WatchVideoSettings {
    int charges = 2;  // Videos still allowed in this period.
    DateTime firstWatchVideo;
    KV_RECORD(WatchVideoSettings, charges, firstWatchVideo);
  };

  int CountFuel() const { return countFuel; }
  // Lowering the count restarts the regeneration period. Spending goes through GlobalGame::SetFuel.
  void SetCountFuel(int value);
  // Moves `startDate` to now when it lies on another day. Always true.
  bool CheckInDays();

  DateTime startDate;
  bool progressSet = false;  // False makes the next start reset the game.
  std::string version;

  // Fuel and coins.
  int countFuel = 25;
  bool InfinityFuel = false;
  DateTime prevTimeDecrease;  // The start of the running regeneration period.
  DateTime doubleCoins;       // Coins are doubled until then.
  DateTime timeDailyTask;     // The start of the wait for the saloon's next daily mission.

  // Settings.
  int controls = 0;  // 0 is swipes, 1 and 2 are button layouts.
  bool showTutorial = true;
  float soundVolume = 0.5f;
  float musicVolume = 0.5f;
  float lastSoundVolume = 0.5f;  // Before muting.
  float lastMusicVolume = 0.5f;

  // Missions.
  int choosenCar = 0;
  int choosenNoBossCar = 0;
  int IndexAlly = 0;
  int lastid = 0;           // The last finished mission,
  bool lastResult = false;  // and whether it was won.
  int usedRevives = 0;
  int lastRandomBox = -1;
  int bossNotify = -1;  // The location whose boss was just beaten.
  int countShowedLocations = 0;
  int countKillBoss = 0;
  int countKills = 0;
  int score = 0;
  int playedDM = 0;    // Survival runs, counted up to 3.
  float bestTime = 0;  // Seconds of survival.
  bool PlayGamePlus = false;
  bool resetDayliTask = true;  // The fix-up that closes old daily missions has yet to run.

  // Tutorials, and what is shown only once.
  bool TutorialPassed = false;
  bool CrossmenuPassed = false;
  bool TapTutorial = false;
  bool takeTutorialBoosters = false;
  bool TutorialSaloonMission = false;
  bool TutorialSaloonReward = false;
  bool TutorialMapStart = false;
  bool showFirstGarage = false;
  bool showCollectCar = false;
  bool WatchFinishAnimation = false;
  bool setFinishDialogues = false;
  bool showGamePlusWindow = false;
  bool halloweenWindowOpened = false;
  bool zovorevadWindowOpened = false;
  bool VeridirerovOpened = false;  // The tournament's intro.

  // Services.
  bool disableInterstitial = false;
  int GDPRShow = -1;  // Advertising consent: -1 not asked, 0 refused, 1 given.
  bool showPoliticks = false;
  bool rated = false;
  bool ShowRateUs = false;
  bool isNotLoginedUser = false;
  WatchVideoSettings coinVideo;
  WatchVideoSettings premVideo;
  WatchVideoSettings fuelVideo;

  // Mega-packs, by pack.
  std::vector<bool> buyMegaPacks;
  std::vector<bool> showTapMegapack;
  std::vector<bool> showWindowMegapack;
  std::vector<bool> ActiveMegapacks;
  std::vector<int> countShowMegapack;
  std::vector<DateTime> TimeCloseMegaPack;

  // Events.
  int lastPlayEvent = -1;
  int levelBossCarEvent = 0;
  bool startZovorevadEvent = false;
  int dayPlayZovorevad = 0;
  int wonZovorevadMission = 0;
  int winToday = 0;
  int countStartWonEvent = 0;         // `wonZovorevadMission` when the event's day began.
  DateTime lastResetDayWestland;      // Local.
  DateTime finishPlayEventZovorevad;  // Local; the event's last day.

  // Part of the stored layout, but read by nothing.
  int bestKills = 0;
  bool sorryShow = false;
  bool ShowUpgradeCar = false;
  bool hasCloudSave = false;
  bool FinishTutorial = false;
  bool firsWindowFacebook = false;
  bool secondWindowFacebook = false;
  bool treeWindowsFacebook = false;
  bool fourWindowsFacebook = false;
  bool FirstConnectFacebook = false;
  std::array<bool, 3> freeBoosters{};

  // In the stored order.
  KV_RECORD(ProgressGame, startDate, progressSet, disableInterstitial, usedRevives, choosenCar, playedDM,
            bestTime, bestKills, choosenNoBossCar, sorryShow, controls, countFuel, lastRandomBox,
            countShowedLocations, InfinityFuel, doubleCoins, bossNotify, IndexAlly, lastid, lastResult,
            TutorialPassed, CrossmenuPassed, ShowUpgradeCar, showTutorial, soundVolume, musicVolume,
            lastSoundVolume, lastMusicVolume, WatchFinishAnimation, setFinishDialogues, showFirstGarage,
            showCollectCar, rated, hasCloudSave, halloweenWindowOpened, zovorevadWindowOpened,
            VeridirerovOpened, prevTimeDecrease, firsWindowFacebook, secondWindowFacebook,
            treeWindowsFacebook, fourWindowsFacebook, FirstConnectFacebook, takeTutorialBoosters,
            TutorialSaloonMission, TutorialSaloonReward, TutorialMapStart, countKillBoss, buyMegaPacks,
            countKills, score, FinishTutorial, freeBoosters, showTapMegapack, showWindowMegapack,
            ActiveMegapacks, countShowMegapack, TimeCloseMegaPack, timeDailyTask, coinVideo, premVideo,
            fuelVideo, ShowRateUs, TapTutorial, showPoliticks, GDPRShow, PlayGamePlus, showGamePlusWindow,
            resetDayliTask, levelBossCarEvent, lastPlayEvent, isNotLoginedUser, startZovorevadEvent,
            dayPlayZovorevad, wonZovorevadMission, winToday, countStartWonEvent, version,
            lastResetDayWestland, finishPlayEventZovorevad, (CountFuel, countFuel));
};

}  // namespace karvoss
