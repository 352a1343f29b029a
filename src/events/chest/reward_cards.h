// The cards and chests of the windows in which a prize is drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/common/prizes.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;

struct RewardCard {
  // Nothing for a kind that chests do not deal in; such a card has no icon and pays nothing.
  std::optional<PrizeKind> Kind() const;

  // A slot's child 1 is the amount, and its children from 3 on are icons.
  void ShowInSlot(Ref<Node> slot) const;
  // The display's child 2 is the amount.
  void ShowAsPrize(Ref<Node> display, const std::vector<Ref<Node>>& icons) const;
  FlyIns Grant() const;

  std::string kind;
  int count = 0;
};

// An insertion sort whose comparer answers by chance.
void Shuffle(std::vector<RewardCard>& cards);

// Makes each chest call `pick` with its position, and nothing else.
void BindChests(const std::vector<Ref<UiButton>>& chests, Callback<int> pick);

// Plays the state, and waits for its length in real time.
Routine PlayThrough(Ref<Animator> animator, std::string state);
// Shows the prize, and waits until its animation is over.
Routine RevealCard(Ref<Node> card, Ref<Animator> animator);
// The state in which the left, middle or right chest opens.
std::string ChoiceState(int chest);

}  // namespace karvoss
