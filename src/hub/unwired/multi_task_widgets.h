// The widgets of the map on which several missions share one point.
#pragma once

#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIDifficultyIndicator;
class GUINumberNameValue;
class Texture;
class UiButton;
class UiImage;
class UiText;

// One point of the map picture, standing for the missions named in `ListMission`.
class SpamPosition : public Component {
 public:
  void SetWon(int count);

  // Fills in what the scene left out, from the usual layout: the marker is the fourth child.
  void OnEnable() override;

  int CountMission = 0;
  std::vector<std::string> ListMission;
  Ref<UiText> NamePoint;
  Ref<UiButton> button;
  Ref<UiImage> missionPoint;
  Ref<UiImage> imageGiver;  // The two take turns when the givers' faces cross-fade.
  Ref<UiImage> imageGiverOne;
  Ref<Animator> AnimatorEffect;
  Ref<Node> NewMission;
  Ref<GUIDifficultyIndicator> diffItem;

  // What this showing bound to the point.
  bool isActive = false;
  int LastIdMission = 0;
  int CountActiveMission = 0;
  std::vector<Asset<Texture>> MorduChuvaki;  // The givers' faces.
  int ActiveMordocka = 0;
  bool blockShowMordochka = false;  // While the point is selected.

 private:
  KV_FIELDS(SpamPosition, Component, CountMission, ListMission, NamePoint, button, missionPoint, imageGiver,
            imageGiverOne, AnimatorEffect, NewMission, diffItem);
};

class MissionPointsList : public Component {
 public:
  // The first point, in list order, that names the mission.
  Ref<SpamPosition> FindSpam(const std::string& nameMission);

  std::vector<Ref<SpamPosition>> ListNameScene;
  int sizeFind = 0;  // Points searched by the last lookup.

 private:
  KV_FIELDS(MissionPointsList, Component, ListNameScene);
};

// One mission of the list beside the map.
class PrototypeScript : public Component {
 public:
  virtual void Activate();     // Stands out as the one to play.
  virtual void ClickActive();  // Tapped.
  virtual void Deactivate();
  // Shows the one mark of `difficulties` at that index, held within the list.
  void SetDifficulty(int diff);

  int indexMission = 0;  // Sorts the list.
  int location = 0;
  std::string NameConfigMission;
  bool isActive = false;  // In use in this showing.
  Ref<UiText> NameMission;
  Ref<UiButton> ButtonMission;
  Ref<Node> Rewars;  // The reward icons, one a slot.
  Ref<Node> AvatarsGanters;
  Ref<Node> ActiveMission;
  Ref<Node> ClickMission;
  Ref<Node> BoxImage;
  Ref<Node> RandomBox;
  Ref<Node> RandomRewardImg;
  std::vector<Ref<UiText>> _rewardText{3};  // By reward slot.
  std::vector<std::string> typeReward{3};
  std::vector<Ref<Node>> chestClose;
  std::vector<Ref<Node>> Stars;
  std::vector<Ref<Node>> difficulties;

 private:
  KV_FIELDS(PrototypeScript, Component, NameMission, ButtonMission, Rewars, AvatarsGanters, ActiveMission,
            ClickMission, BoxImage, RandomBox, RandomRewardImg, _rewardText, chestClose, Stars, difficulties);
};

class GUISimpleMissionBox : public PrototypeScript {};

// Survival, with the leaders while it is picked.
class GUIDeathmatchMission : public PrototypeScript {
 public:
  void Activate() override;
  void ClickActive() override;
  void Deactivate() override;
  void SetBestTime(float seconds);
  void SetLeaders();

  void OnDisable() override;

 private:
  Ref<Node> ListOfPeople;
  std::vector<Ref<GUINumberNameValue>> values;  // From the top.
  Ref<GUINumberNameValue> playerValues;

  KV_FIELDS(GUIDeathmatchMission, PrototypeScript, ListOfPeople, values, playerValues);
};

}  // namespace karvoss
