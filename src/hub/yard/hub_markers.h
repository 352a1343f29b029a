#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class MeshRenderer;

// Shows where in the hub something waits for the player. Markers are computed from the save, never stored.
class HubMarkers : public Component {
 public:
  // Whether the car can be built, collected or upgraded now.
  static bool IsUpgradeCar(int indexCar);

  void ActiveMarkerCrossMenu();
  // Without working out again what waits in the garage, the saloon and on the map.
  void ActivedMarker();

  void UpdateMarkerBox();
  void SetBoxActived();
  void SetMaterialBox();
  bool IsChestOpening() const { return isclickreward; }
  void SetChestOpening(bool opening);

  void OnEnable() override { SetMaterialBox(); }
  void OnFrame() override;

 private:
  void ShowDailyMissions();

  Ref<Node> PointObjectGarage;
  Ref<Node> PointObjectMap;
  Ref<Node> PointObjectReward;
  Ref<Node> PointObjectSaloon;
  Ref<Node> PointObjectEvents;
  Ref<Node> PointObjectDailyTask;
  Ref<Node> PointObjectClaimReward;
  Ref<Node> PointObjectDayly;  // The chest's.
  Ref<Animator> crossmenuAnimator;
  Ref<Animator> dudeAnimator;
  std::vector<Ref<MeshRenderer>> BoxMaterial;

  bool valueGarage = false;
  bool valueSaloon = false;
  bool valueRewardSalon = false;
  bool valueMap = false;
  bool isclickreward = false;
  std::array<int, 8> lastSeen_{};

  KV_FIELDS(HubMarkers, Component, PointObjectGarage, PointObjectMap, PointObjectReward, PointObjectSaloon,
            PointObjectEvents, PointObjectDailyTask, PointObjectClaimReward, PointObjectDayly,
            crossmenuAnimator, dudeAnimator, BoxMaterial);
};

}  // namespace karvoss
