#pragma once

#include "mission/objectives/task_manager.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;
class UiText;

// An alternative to the result window's figures: reveals them line by line, in real time, and keeps the
// mission's records. The game does not use it.
class ListText : public Component {
 public:
  using Ending = MANTaskManager::eTypeOver;

  // Each is shown while its line is being revealed.
  struct AnimatorStruct {
    Ref<Animator> TimeAnimator, KillAnimator, ComboAnimator, MoneyAnimator;
    KV_RECORD(AnimatorStruct, TimeAnimator, KillAnimator, ComboAnimator, MoneyAnimator);
  };

  // The marks of new records, all under one holder.
  struct RecordStruct {
    Ref<Node> TimeRecord, KillRecord, ComboRecord;
    KV_RECORD(RecordStruct, TimeRecord, KillRecord, ComboRecord);
  };

  Routine SetVisibleStatisticWindow(int countKills, int countMoney, float timeGame, bool isWin,
                                    int countComboKills, int countEnamy);
  // Shows the marks' holder when these figures will set a record.
  void SetLayoutRecords(float timeGame, int countKills, int countComboKills);
  void SetColorCondition(int countKills, bool isWin, Ending type);
  void SetTextColorFuelRestart();
  void DeactiveRewardInFinish();
  void DisableBossWinElement() { restart_btn->SetActive(false); }
  // Counts a label up from 0, as a number or as minutes and seconds.
  Routine PlayTextAnimation(Ref<UiText> text, float count, bool isTime, bool IsEnd);

  void OnStart() override;

 private:
  Routine PlayOpening(bool isWin);
  Routine WaitUnlessSkipped(float seconds);
  void BeginLine(int line, Ref<Animator> animator, Ref<UiText> label, std::string text);
  Routine RevealLine(int line, Ref<Animator> animator, Ref<UiText> label, std::string text);

  Ref<UiText> TimeGame, KillsPole, ComboKills, MoneyPole, TextCountFuelRestart;
  Ref<Node> stats_txt;  // Its children are the captions: time, kills, combos, coins.
  AnimatorStruct AnimationValue;
  RecordStruct ObjectRecord;
  Ref<Animator> WinWindow;
  Ref<Node> FinishEndGame, restart_btn;
  std::vector<Ref<Node>> ImageWinReward;
  Ref<UiButton> btnSkipStatistic;
  Color DefautColorText, ColorNotFuel;
  float TimePlay = 1;           // Seconds of a count.
  float SoundTimeTick = 0.15f;  // Seconds between its ticks, at least.
  bool isSkip = false;

  KV_FIELDS(ListText, Component, TimeGame, KillsPole, ComboKills, MoneyPole, TextCountFuelRestart, stats_txt,
            AnimationValue, ObjectRecord, WinWindow, FinishEndGame, restart_btn, ImageWinReward,
            btnSkipStatistic, DefautColorText, ColorNotFuel, TimePlay, SoundTimeTick);
};

}  // namespace karvoss
