#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class LocalizedText;
class UiText;

// The briefing's card: who gave the mission, what it is about, whose land it crosses and which box it earns.
class GUIBriefingStartScreen : public Component {
 public:
  void Init();
  bool Active() const { return node->IsActive(); }
  void SetActive(bool active) { node->SetActive(active); }
  void TotemEnable(bool enable) { Totem->SetActive(enable); }
  void TotemParent(bool enable) { ParentTotem->SetActive(enable); }
  // Takes the task's location.
  void ChangeBossPortrain(int id);

 private:
  void ShowRewardBox();

  std::vector<Ref<Node>> Gunters;  // By task giver.
  std::vector<Ref<Node>> BossesLocation;
  std::vector<Ref<Node>> Emblems;
  std::vector<Ref<Node>> RewardsBox;  // By box step.
  Ref<Node> RewardCaption;            // Names the box; goes with it where the mission earns none.
  Ref<Node> HalloweenBoss, ZovorevadEvent, BossesParent;
  Ref<Node> Totem, ParentTotem;  // Stands where the boosters would be.
  Ref<UiText> MissionNumber, NameMission, MissionDescription;
  Ref<LocalizedText> localizationNumber;

  KV_FIELDS(GUIBriefingStartScreen, Component, Gunters, BossesLocation, Emblems, RewardsBox, RewardCaption,
            HalloweenBoss, ZovorevadEvent, BossesParent, Totem, ParentTotem, MissionNumber, NameMission,
            MissionDescription, localizationNumber);
};

}  // namespace karvoss
