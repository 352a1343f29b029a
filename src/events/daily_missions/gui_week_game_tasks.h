#pragma once

#include <optional>
#include <vector>

#include "core/config/day_mission_tables.h"
#include "platform/scene/component.h"
#include "platform/time/date_time.h"

namespace karvoss {

class GUIGameMissionItem;
class GUIWeekGameReward;
class LocalizedText;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

// The window of today's missions, and of the day reward that enough of them earn. Showing its node opens it.
class GUIWeekGameTasks : public Component {
 public:
  // The look of a car whose blueprints are the day reward.
  struct ObjectCard {
    Ref<Node> image;
    Ref<Node> text;
    Ref<Node> rewardImage;
    Ref<Node> textImage;
    int car = 0;

    KV_RECORD(ObjectCard, image, text, rewardImage, textImage, car);
  };

  void Close();

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  Callback<> onClose;

 private:
  void RollDay();
  void Refresh();
  void ShowCard();
  void FillRows();
  Ref<GUIGameMissionItem> AddRow();
  void MissionCompleted(Ref<GUIGameMissionItem> row);
  void UpdateCompleteStat();
  void ShowWhenToComeBack(std::optional<DateTime> newMissionsOn) const;
  void GetMyReward();
  void RewardAll(const SCRDailyMission::DailyMission& day);
  void GrantBlueprints(int amount);
  Routine GoToGarage(int car);
  int FeaturedCar() const { return cards.at(_currentCar).car; }

  Ref<GUIGameMissionItem> prototype;
  Ref<UiButton> closebtn;
  Ref<UiButton> closebtnTab;
  Ref<Node> containerObject;
  Ref<UiText> timeText;
  Ref<LocalizedText> clockBehind;  // Shown instead of the countdown while the device's clock is behind.
  std::vector<Ref<Node>> countdown;
  std::vector<ObjectCard> cards;  // While the time-limited car is on offer, and afterwards.
  Ref<UiText> valueTxt;
  Ref<UiImage> pbrComplete;
  Ref<UiButton> ClaimeBtn;
  float alpha = 0.6f;  // Of the claim button while there is nothing to claim.
  Ref<Node> objGlow;
  Ref<UiGroup> canvasAlpha;
  Ref<Node> TextIsComplete;
  Ref<LocalizedText> comeBack;  // The claimed card's words: when the next missions come.
  Ref<Node> pbrParent;
  Ref<Node> CarIsComplete;
  Ref<Node> ParentCar;
  Ref<GUIWeekGameReward> rewardWindows;

  std::vector<Ref<GUIGameMissionItem>> items;
  int _currentCar = 0;  // The card on show.

  KV_FIELDS(GUIWeekGameTasks, Component, prototype, closebtn, closebtnTab, containerObject, timeText,
            clockBehind, countdown, cards, valueTxt, pbrComplete, ClaimeBtn, alpha, objGlow, canvasAlpha,
            TextIsComplete, comeBack, pbrParent, CarIsComplete, ParentCar, rewardWindows);
};

}  // namespace karvoss
