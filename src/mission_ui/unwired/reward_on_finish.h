#pragma once

#include "core/config/kv_rewards.h"
#include "core/save/levels.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;

// An alternative to the reward box: the player picks one of three shuffled cards, though the reward depends
// on the mission's wins and not on the card. A blueprint is given once, and after that its substitute. It
// works by itself once it is shown; the game never shows it.
class RewardOnFinish : public Component {
 public:
  using OpenBoxBluePrint = karvoss::OpenBoxBluePrint;

  static inline bool IsClick = false;  // A card is picked, and its reward not yet taken.
  KV_RESETS(IsClick);

  void ClickHandlerReward(int index);
  // Which of the mission's rewards a tap on that card wins.
  int GetRandsWins(int clickIndex) const;
  // The same number, or from 3 upwards the place of its substitute.
  int GetIndexBox(int imovirnist) const;
  // Whether the rewards name no box steps, and are left to chance.
  static bool IsNull();

  void OnEnable() override;
  void OnStart() override;

 private:
  static const KVRewards::Reward& RewardAt(int result);
  // Null beyond the three boxes.
  bool* TakenFlag(int box) const;
  void StartImageRewardMix();
  Routine Spawn();
  Routine AnimationPlay(int card);
  Routine ClickHandlerAward();
  static Routine Deactivate();

  Ref<Animator> animations;
  Ref<Animator> NewAnimationMix;  // The shuffle; may be absent.
  float SpeedFirstWin = 0.75f;    // Of the shuffle, at the game's first win.
  std::vector<Ref<UiButton>> ListButton;
  // The cards' faces. Child 1 of each is its amount, and its children from 3 on are the kinds' pictures.
  std::vector<Ref<Node>> ListItemMission;
  std::vector<Ref<Node>> Rewards;  // The result's pictures.
  Ref<Animator> ResultWindow, TakeReward;
  Ref<Node> ImageWin;  // Child 2 is the result's amount.
  Ref<Node> BackReward;
  Ref<UiButton> takeAward, takeAwardTab;

  Saved<ProgressCokies::Levels::LevelsItem> save;
  int res = 0;  // As GetIndexBox gives it.
  bool ClickEnable = false;
  bool isOneReward = false;  // The reward is being taken.

  KV_FIELDS(RewardOnFinish, Component, animations, NewAnimationMix, SpeedFirstWin, ListButton,
            ListItemMission, Rewards, ResultWindow, TakeReward, ImageWin, BackReward, takeAward,
            takeAwardTab);
};

}  // namespace karvoss
