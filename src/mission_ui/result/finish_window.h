#pragma once

#include "mission/objectives/task_manager.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIFinishX2Video;
class GUINoVideoAvailable;
class LocalizedText;
class RewardWinBox;
class UiImage;
class UiText;

// Closes every mission: the figures, the reward box after a win, doubled coins, and the way out. The coins
// are credited before it shows them. It runs in real time.
class FinishWindow : public Component {
 public:
  using Ending = MANTaskManager::eTypeOver;

  // The panel for one way a mission can end.
  struct ResultStruct {
    Ending type = Ending::Finish;
    Ref<Node> resultgo;
    Ref<Node> resultText;  // May be absent.
    Ref<UiImage> img;      // For the giver's portrait; may be absent.
    KV_RECORD(ResultStruct, type, resultgo, resultText, img);
  };

  Ref<Animator> GlobalAnimator;
  Ref<UiText> Money, RewardBoxText, NewRecordText;

  // Made on first use, hidden.
  Ref<RewardWinBox> finishBoxReward();

  void Init(int countKills, float timeGame, bool isWin, int countComboKills, Ending type, int countEnamy,
            bool doubleMoney, bool dm);
  void InitFinishStatistik(int countMoney, int rewardCombo);
  void ChangeMainText(const std::string& text);
  void OnAddBoxMoney(int money) { _countEarned += money; }
  void SetImageRewardBox(std::string_view type);

  // Shows both buttons once the animator has reached `ShowButtonWin`.
  Routine ShowWinFinishButton();

  // Counts a label up, with ticking coins.
  static Routine SetMoney(Ref<UiText> text, int start, int nextValue, float timePlay, float waitPause);
  // After a loss, turns the figures red that fell short of the objective.
  static void MarkWhatFailed(UiText& killsLabel, UiText& timeLabel, int kills, Ending type);

 private:
  void ShowResultPanel(Ending type);
  void ShowRestartPrice();
  Wait UntilState(std::string state) const;
  Routine OpenMiniChests();
  Routine PlayWin();
  Routine PlayLoss();

  void ShowX2Money();
  void WatchX2Money();
  void CountUpToDouble();
  Routine OfferVideo();
  void CompleteWatchX2(int suma);
  Routine ShowVideoReward(int reward);
  void NoVideo();
  void ActiveButton();

  // States of the animator.
  std::string StartOpenBox = "StartOpenBox";
  std::string StartOpenMiniChest = "StartOpenMiniChest";
  std::string ShowButtonWin = "Rewarded";
  std::string ShowButtonLose = "ShowButtonLose";

  Ref<UiText> Timer, EnemyKills, ComboKills, EnemiesKillsReward, ComboKillsReward, RewardX2Money,
      AdRewardX2Text;
  Ref<UiText> MissionCompletedText, MissionNameWin, MissionNameLose, NumberMissionWin, NumberMissionLose,
      TextCountFuelRestart;
  Ref<LocalizedText> keyLocalizionNumberMission;
  Ref<Node> fuelPriceGO, parentVideoReward;
  std::vector<Ref<Node>>
      rewardGo;  // Coins, the blueprints of armour, fuel, damage and engine, premium money.
  Ref<Animator> _doubleAnimator;
  std::vector<Ref<Animator>> miniChestOpen;  // By box step.
  float WaitChestTime = 0.15f;               // Seconds before each.
  Color DefautColorText, ColorNotFuel;
  std::vector<ResultStruct> results;
  Ref<GUINoVideoAvailable> noVideo;
  Ref<GUIFinishX2Video> _videoWatchReward;

  Ref<RewardWinBox> _finishBoxReward;
  int _countEarned = 0;       // As far as the window has counted.
  bool _doubleMoney = false;  // The double-coins period was running at the end of the mission.
  bool doublingIsDue_ = false;
  bool _win = false;
  bool survival_ = false;

  KV_FIELDS(FinishWindow, Component, GlobalAnimator, Money, RewardBoxText, NewRecordText, StartOpenBox,
            StartOpenMiniChest, ShowButtonWin, ShowButtonLose, Timer, EnemyKills, ComboKills,
            EnemiesKillsReward, ComboKillsReward, RewardX2Money, AdRewardX2Text, MissionCompletedText,
            MissionNameWin, MissionNameLose, NumberMissionWin, NumberMissionLose, TextCountFuelRestart,
            keyLocalizionNumberMission, fuelPriceGO, parentVideoReward, rewardGo, _doubleAnimator,
            miniChestOpen, WaitChestTime, DefautColorText, ColorNotFuel, results, noVideo, _videoWatchReward);
};

}  // namespace karvoss
