#pragma once

#include "hub/campaign.h"

namespace karvoss {

class Animator;
class UiButton;
class UiGroup;
class UiText;

// The progress of a mission in stages, or of a run of daily missions.
class FBSaloonComplete : public Component {
 public:
  // Hides itself unless the mission is one in stages that has been begun.
  void Init(const Mission& mission);
  void InitBluePrints(int done, int needed);

 private:
  Ref<UiText> need;

  KV_FIELDS(FBSaloonComplete, Component, need);
};

// What a task giver says and offers. It only shows; SaloonMan decides.
class GiverDialog : public Component {
 public:
  void ShowOffer(const Mission& mission);
  void ShowReward(const SCRTasksRelations::TaskItem& task);
  void ShowDailyReward();
  void Hide();
  // Hides it as the player closes it; the accept button fades in again with the next line.
  void Close();
  bool IsShown() const { return node->IsActive(); }

  // Returns whether the player can pay it.
  bool ShowPrice(const SCRTasksRelations::TaskItem& task);
  void PlayFuelUse();

  void OnCreate() override;

  Ref<UiButton> accept;
  Ref<UiGroup> _startButtonCanvas;  // The accept button's.

 private:
  void Open(Ref<Node> acceptLabel, const std::string& nameKey, const std::string& number);
  void ShowDailyOffer();
  void ShowRewards(const std::vector<KVRewards::Reward>& rewards);
  void Say(std::string line, bool holdsAccept);
  Routine Texts(std::string line, bool holdsAccept);
  Routine AnimationButtonAccept();

  Ref<UiText> missionName;
  Ref<UiText> _missionNumber;
  std::string _missionText;  // The key of the number's text, with a "*".
  Ref<UiText> _dialog;
  Ref<UiText> CountFuelTxt;
  Color _noFuel;
  Color _okFuel;
  Ref<Animator> _fuelUse;  // On the price's whole group.
  Ref<Node> AcceptTxt;
  Ref<Node> RewardTxt;
  Ref<Node> ContinueTxt;
  Ref<UiButton> skipText;
  Ref<Node> PrizeZone;  // Each child is a slot, with a picture and a label below it.
  Ref<FBSaloonComplete> fbcomplete;
  float letterDelay = 0.2f;  // Seconds.

  bool isSkip = false;
  RoutineHandle TextStart;
  RoutineHandle _animationStartBnt;

  KV_FIELDS(GiverDialog, Component, accept, _startButtonCanvas, missionName, _missionNumber, _missionText,
            _dialog, CountFuelTxt, _noFuel, _okFuel, _fuelUse, AcceptTxt, RewardTxt, ContinueTxt, skipText,
            PrizeZone, fbcomplete, letterDelay);
};

}  // namespace karvoss
