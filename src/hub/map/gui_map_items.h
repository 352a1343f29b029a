// The entries of the mission list beside the map.
#pragma once

#include "hub/campaign.h"

namespace karvoss {

class UiButton;
class UiImage;
class UiText;

class GUIMapMissionItemBase : public Component {
 public:
  static constexpr int INDEXRANDOMBOX = 3;  // The reward step that opens a random box.

  // Binds the item to its mission and shows it.
  virtual void Initialization(const Mission& mission);
  virtual void ChangeSelected(bool selected) { _selected->SetActive(selected); }
  void SetNewMission(bool isNew) { _newMission->SetActive(isNew); }

  const SCRTasksRelations::TaskItem& Task() const { return *mission_.task; }
  int IdTask() const { return Task().id; }
  // The kind of the next win's reward, or "random".
  std::string ActualReward() const;

  void OnStart() override;

  Callback<const Mission&> OnClickToTask;

 private:
  Ref<Node> _selected;
  Ref<Node> _newMission;
  Ref<UiButton> _btn;
  Mission mission_;

  KV_FIELDS(GUIMapMissionItemBase, Component, _selected, _newMission, _btn);
};

class GUIMapMissionItemStandart : public GUIMapMissionItemBase {
 public:
  void Initialization(const Mission& mission) override;

 private:
  Ref<UiText> _nameMission;
  Ref<UiImage> _taskGiver;
  Ref<UiImage> _rewardItem;
  Ref<Node> _randomReward;
  std::vector<Ref<Node>> _chests;  // Both by reward step.
  std::vector<Ref<Node>> _difficile;

  KV_FIELDS(GUIMapMissionItemStandart, GUIMapMissionItemBase, _nameMission, _taskGiver, _rewardItem,
            _randomReward, _chests, _difficile);
};

// One row of a leader list.
class GUINumberNameValue : public Component {
 public:
  void SetPlace(int place);
  void SetName(std::string name);
  void SetValue(std::string value);
  void DisablePlace();
  void DisableName();

 private:
  Ref<UiText> _placeTxt;
  Ref<UiText> _nameTxt;
  Ref<UiText> _valueTxt;

  KV_FIELDS(GUINumberNameValue, Component, _placeTxt, _nameTxt, _valueTxt);
};

// Survival: the player's best time and, while it is selected, the leaders.
class GUIMapMissionItemDeathmatch : public GUIMapMissionItemBase {
 public:
  void Initialization(const Mission& mission) override;
  void ChangeSelected(bool selected) override;

 private:
  void SetBestTime(float seconds);
  void SetLeaders();

  Ref<Node> ListOfPeople;
  std::vector<Ref<GUINumberNameValue>> values;
  Ref<GUINumberNameValue> playerValues;

  KV_FIELDS(GUIMapMissionItemDeathmatch, GUIMapMissionItemBase, ListOfPeople, values, playerValues);
};

}  // namespace karvoss
