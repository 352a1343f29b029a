#pragma once

#include <vector>

#include "events/chest/reward_cards.h"

namespace karvoss {

class UiButton;

// Draws one of the task day's three cards from three chests. The hub never opens it, and since it saves
// nothing of its own, it pays every time it is opened.
class DailyReward : public Component {
 public:
  // `close` runs once the prize is granted and the window hidden.
  void Init(Callback<> close);
  void Open() { Init({}); }

  void OnDisable() override { CardObj->SetActive(false); }

 private:
  Routine Spawn();
  void ClickChest(int chest);
  Routine ShowReward(int chest);
  void Take();

  Ref<Animator> animChests;
  Ref<Animator> animMixCards;
  Ref<Animator> animTakeReward;
  Ref<UiButton> takeAward;
  std::vector<Ref<UiButton>> chestsButtons;  // Left, middle, right.
  Ref<Node> CardObj;
  Ref<Node> ItemObj;
  std::vector<Ref<Node>> contents;
  std::vector<Ref<Node>> Rewards;

  std::vector<RewardCard> shuffleRewards;  // The cards still in play.
  Callback<> onClose;
  bool canClick = false;
  int winReward = 0;  // The prize's position among them.

  KV_FIELDS(DailyReward, Component, animChests, animMixCards, animTakeReward, takeAward, chestsButtons,
            CardObj, ItemObj, contents, Rewards, Open);
};

}  // namespace karvoss
