#pragma once

#include "hub/campaign.h"
#include "platform/maths/vector.h"

namespace karvoss {

class Animator;
class FogLocationObj;
class GUIBossProgress;
class GUIDeathmatchMission;
class MissionPointsList;
class PrototypeScript;
class SaloonMan;
class SpamPosition;
class UiButton;
class UiImage;
class UiScrollView;
struct MarkerInMission;

// A map of the main campaign on which several missions share a point. Tapping a point lists its missions,
// tapping an entry opens its briefing, and a mission still at its giver leads to the saloon. Nothing opens
// it: it works whenever its node is shown. Laid beside the hub, it takes the hub's saloon
// unless given one.
class MissionLoadMultiTasks : public Component {
 public:
  static inline std::string findBl;  // A reward kind: the next showing lists the missions that give it.
  static inline std::optional<Vec3> StartPosition;  // Where the next hiding puts the map back.
  KV_RESETS(findBl, StartPosition);

  void ClickHandlerMissionLoad(int idMission, int indexProt, bool isProt);
  void ClickMapClearMission();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitializationMission();
  void SetToSpawnPositionTask(const Mission& mission);
  void InitPrototypeMission(const Mission& mission);
  void InitDeathMatch(const Mission& mission);
  void List(const Ref<PrototypeScript>& entry, const SCRTasksRelations::TaskItem& row);
  void ShowRewards(PrototypeScript& entry, const Mission& mission) const;
  void InitializationClick(const Mission& mission, bool opened);
  void SetImage(SpamPosition& point, const Mission& mission) const;
  void DeactivePoint();
  void SetStars();

  void SortToActiveMission();
  void ActiveSelected();
  void ActiveAnimator();
  void FiltrToBluePrint();
  void ActiveFirstPrototype();
  void AllMission(int idMission, bool isProt);
  bool FilterPointByBlueprint(const SpamPosition& point, Ref<PrototypeScript>& match);
  void OpenSaloon();
  void HandOverToSaloon();
  Routine StartShowAnim(std::vector<Ref<FogLocationObj>> needToHide);
  void SetHeaders();
  void SetBossProgress();

  Ref<SpamPosition> PointOf(const Mission& mission) const;
  Ref<PrototypeScript> EntryOf(int idMission) const;
  std::vector<Ref<PrototypeScript>> Shown() const;
  void TransformMapToPoint(Ref<SpamPosition> point);
  void SetToPoint(Vec2 target);
  void ScrollTo(Vec2 position);
  void SetAnimation(Ref<SpamPosition> point, bool enable);
  void SetBriefing(bool show, int idMission = 0);
  void RegisterBackAction();
  void RemoveBackAction();

  Ref<Node> MissionArea;
  Ref<PrototypeScript> Prototype;
  Ref<GUIDeathmatchMission> DeathmatchMissionPrototype;
  Ref<UiImage> ProtImageReward;
  Ref<Node> Saloon;
  Ref<SaloonMan> _saloon;
  std::vector<Ref<Node>> Headers;         // By location, from 1,
  std::vector<Ref<FogLocationObj>> fogs;  // and these too.
  Ref<MissionPointsList> PointMap;
  Ref<GUIBossProgress> bossProgress;
  Ref<Node> totalProgressController;  // Gives way to the briefing.
  Ref<UiButton> MapButton;
  Ref<Animator> AnimationStart;
  Ref<UiScrollView> rectSroll;

  std::vector<Ref<PrototypeScript>> ListPrototype;  // Of this showing.
  std::vector<Ref<PrototypeScript>> stackOjbect;    // Kept for the next, the top last.
  std::vector<Ref<SpamPosition>> spawns;            // Bound in this showing.
  const MarkerInMission* cnfMarker = nullptr;
  int indexLocal = 1;    // The location reached.
  bool IsFiltr = false;  // A selection or a filter holds, and the back key clears it.
  std::string isFindBl;
  Vec2 AvgAnchor{};
  bool _activatedLevel = false;  // Shown with the briefing already open.
  bool _isTutorial = false;      // Taps on entries and the bare map are ignored.
  RoutineHandle scrolling_;

  KV_FIELDS(MissionLoadMultiTasks, Component, MissionArea, Prototype, DeathmatchMissionPrototype,
            ProtImageReward, Saloon, _saloon, Headers, fogs, PointMap, bossProgress, totalProgressController,
            MapButton, AnimationStart, rectSroll);
};

}  // namespace karvoss
