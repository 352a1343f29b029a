#pragma once

#include "hub/map/gui_map_items.h"
#include "hub/map/gui_map_points.h"

namespace karvoss {

// A world map: one campaign's missions as points on a picture and as items of a list.
class GUIMapControllerBase : public Component {
 public:
  // Opens the map. With a reward kind, only the missions that give it next are listed.
  virtual void Initialization(const std::string& bluePrint);
  virtual void SelectedTask(int idMission) = 0;
  virtual void Close();
  bool IsInit() const { return _init; }

  void OnStart() override;
  void OnEnable() override;

 protected:
  virtual void ClearFilterMap() = 0;

  Ref<GUIMapPointBase> GetPointById(int id) const;
  // The highest location that the player has reached, from 1.
  int IndexLocation() const;
  void SetBriefing(bool show, int id) const;

  std::vector<Ref<GUIMapPointBase>> _allPoint;
  std::vector<Ref<GUIMapPointBase>> _initializationPoints;  // Those of this opening.
  std::vector<Ref<GUIMapMissionItemBase>> _initializationItems;

 private:
  void InitializationItem(const Mission& mission);
  void InitializationPoint(const Mission& mission);

  MANLevelBuilder::ETypeConfigLevel _typeLevels = MANLevelBuilder::ETypeConfigLevel::normal;
  Ref<UiButton> _clearMapFilter;
  Ref<Node> _parentSpawnItem;
  Ref<GUIMapMissionItemBase> _prototypeStandartItem;
  Ref<GUIMapMissionItemBase> _prototypeDeathmatchItem;
  std::vector<Ref<GUIMapMissionItemBase>> _stackItems;  // Kept from earlier openings.
  bool _init = false;

  KV_FIELDS(GUIMapControllerBase, Component, _typeLevels, _clearMapFilter, _parentSpawnItem, _allPoint,
            _prototypeStandartItem, _prototypeDeathmatchItem);
};

}  // namespace karvoss
