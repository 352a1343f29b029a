// The missions' points on the map picture.
#pragma once

#include "hub/campaign.h"

namespace karvoss {

class Animator;
class GUIDifficultyIndicator;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

class GUIMapPointBase : public Component {
 public:
  // Binds the point to its mission and shows it.
  virtual void Initialization(const Mission& mission);
  void SelectedPoint(bool selected);
  // Back to the usual look: only a mission that is taken and still in play stands out.
  void SelectedPoint() { SelectedPoint(Save().isOpen && Save().activatedLevel); }

  int IdTask() const { return _missionId; }
  const ProgressCokies::Levels::LevelsItem& Save() const { return *mission_.save; }

  void OnStart() override;

  Callback<const Mission&> OnClickToPoint;

 protected:
  int _missionId = 0;
  Ref<UiText> _nameMission;
  Ref<UiButton> _btn;
  Ref<Animator> _newMission;  // Both play while they are enabled.
  Ref<Animator> _activeMission;
  Ref<UiImage> _taskGiver;
  Ref<UiImage> _pointType;

 private:
  Mission mission_;

  KV_FIELDS(GUIMapPointBase, Component, _missionId, _nameMission, _btn, _newMission, _activeMission,
            _taskGiver, _pointType);
};

class GUIMapPointStandart : public GUIMapPointBase {
 public:
  void Initialization(const Mission& mission) override;

 private:
  void InitializationRewardBlueprint(const SCRTasksRelations::TaskItem& task);

  Ref<GUIDifficultyIndicator> _difficulty;
  Ref<Node> _parentCarBlueprint;  // Tempts the player towards a locked mission.
  Ref<UiImage> _carBlueprint;
  Ref<UiGroup> _canvasGroup;

  KV_FIELDS(GUIMapPointStandart, GUIMapPointBase, _difficulty, _parentCarBlueprint, _carBlueprint,
            _canvasGroup);
};

class GUIMapPointDeathMatch : public GUIMapPointBase {
 public:
  void Initialization(const Mission& mission) override;
};

}  // namespace karvoss
