#pragma once

#include "core/config/kv_rewards.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;
class UiText;

// Shows one reward: the picture of its kind, and its amount.
class CardRewardInfo : public Component {
 public:
  struct CardAndType {
    Ref<Node> card;
    std::string Type;
    KV_RECORD(CardAndType, card, Type);
  };

  void SetInfoCard(std::string_view type, int countObject);

 private:
  std::vector<CardAndType> cards;
  Ref<UiText> TextReward;

  KV_FIELDS(CardRewardInfo, Component, cards, TextReward);
};

// A mission's first four wins each earn a box: wooden, silver, gold and the last one. The reward is granted
// as soon as the mission is won, while this window is still hidden; opening the box only shows it.
class RewardWinBox : public Component {
 public:
  int box = 0;  // The box step.
  Event<> OnCompleteReward;
  Event<int> OnMoneyBox;  // With the coins granted, before any doubling.

  // A step beyond the mission's rewards grants nothing.
  void GetRewardFromBox(int step);
  void ClickRewardBox(int boxClick);
  // Once a card has been turned up, flies it towards the viewer and hides it.
  static Routine FlyCard(Ref<Animator> animation);

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const KVRewards::Reward& Granted() const;
  int GrantedAmount() const { return Granted().Suma * (_isLastBox ? _multiLastBox : 1); }
  void Credit(const KVRewards::Reward& reward, int amount);

  Routine PromptForTap(int index);
  Routine Open(int index);
  Routine CountCoins(int shown, int amount);
  void Complete(bool lingers);
  Routine RaiseCompletion(bool lingers);

  int _multiLastBox = 1;
  float TimeWaitSpawn = 0.5f;  // Seconds from the box's jiggle to the prompt.
  // These three by box step.
  std::vector<Ref<Node>> parents;
  std::vector<Ref<Animator>> AnimatorBox;
  std::vector<Ref<UiButton>> buttonBox;
  std::vector<Ref<CardRewardInfo>> contextReward;  // May be empty.

  RoutineHandle TapToOpen;
  int lastOpenBox = -1;  // Which of the mission's rewards was granted.
  bool _isLastBox = false;
  bool isClick = false;

  KV_FIELDS(RewardWinBox, Component, _multiLastBox, TimeWaitSpawn, parents, AnimatorBox, buttonBox,
            contextReward);
};

}  // namespace karvoss
