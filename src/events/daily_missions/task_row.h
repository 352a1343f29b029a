#pragma once

#include <string>

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiImage;
class UiText;

// A row of a list of things to do: a bar while the counter climbs, then a claim button, then a tick.
class TaskRow : public Component {
 public:
  void OnStart() override;

 protected:
  virtual void SetClaimed() = 0;

  // "*" in the key's text stands for the target.
  void Describe(const std::string& key, int target) const;
  void ShowCounter(int count, int target) const;
  void ShowCompleted() const;

  Ref<UiText> Description;
  Ref<UiButton> Claim;
  Ref<UiImage> ProgressBar;  // Its parent is the bar's frame.
  Ref<UiText> ProgressText;
  Ref<UiText> RewardText;
  Ref<UiText> CompletedText;
  Ref<Node> coinIco;
  Ref<Node> goldIco;
  Ref<Node> fuelIco;

  KV_FIELDS(TaskRow, Component, Description, Claim, ProgressBar, ProgressText, RewardText, CompletedText,
            coinIco, goldIco, fuelIco);
};

}  // namespace karvoss
