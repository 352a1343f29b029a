#pragma once

#include <vector>

#include "events/chest/reward_cards.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;

// The window in which one of the day's three boxes is opened: its cards are shown and shuffled into three
// chests, and the player picks a chest.
class GUIDailyRewards : public Component {
 public:
  // Opens on the day's next box. `close` runs once the prize is granted and the window hidden.
  void Init(Callback<> close);

  void OnEnable() override { blockSpawn = true; }
  void OnDisable() override;

 private:
  void LoadMixCards(int box);
  void ClearTakeButtons() const;
  Routine Spawn();
  void ClickChest(int chest);
  Routine ShowReward(int chest);
  Routine ShowKeptPrize();
  Routine Reveal(int chest);
  void ClickHandler();

  std::vector<Ref<Node>>
      materialsBox;  // The chests' pieces; the children of each are its wood, silver and gold.
  Ref<UiButton> takeAward;
  Ref<UiButton> takeAwardTint;
  std::vector<Ref<UiButton>> boxReward;  // Left, middle, right.
  Ref<Animator> AninChest;
  Ref<Animator> AnimCardMix;
  Ref<Animator> AnimTakereward;
  Ref<Node> CardObj;  // The revealed card,
  Ref<Node> ItemObj;  // and the prize on it.
  std::vector<Ref<Node>> Rewards;
  std::vector<Ref<Node>> contents;  // The card slots.

  bool clickedChest = false;
  bool canClick = false;
  bool blockSpawn = false;
  Callback<> onClose;
  std::vector<RewardCard> cards_;    // The box's cards, as its table lists them,
  std::vector<RewardCard> myreward;  // and shuffled, as the slots show them.
  int reward = 0;                    // The prize's position in the table's list.

  KV_FIELDS(GUIDailyRewards, Component, materialsBox, takeAward, takeAwardTint, boxReward, AninChest,
            AnimCardMix, AnimTakereward, CardObj, ItemObj, Rewards, contents);
};

}  // namespace karvoss
