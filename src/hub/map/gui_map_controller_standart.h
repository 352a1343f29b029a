#pragma once

#include "hub/map/gui_map_controller_base.h"

namespace karvoss {

class FogLocationObj;
class GUIBossProgress;
class SaloonMan;
class UiScrollView;

// The map as the player uses it: choosing a mission, filtering the list, and lifting the fog.
class GUIMapControllerStandart : public GUIMapControllerBase {
 public:
  void Initialization(const std::string& bluePrint) override;
  void SelectedTask(int idMission) override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  void ClearFilterMap() override;
  void ActiveStartPoint();
  void FindBlueprints(const std::string& bluePrint);
  void SelectedClickToPoint(const Mission& mission) { SelectedMission(mission, false); }
  void ClickedPoint(const Mission& mission);
  void SelectedMission(const Mission& mission, bool instantly);
  void ListOnly(int idMission);
  void OpenSaloon(int idMission);
  void HandOverToSaloon();

  Ref<GUIMapPointBase> DefaultPoint() const;
  void MapToPoint(Ref<GUIMapPointBase> point, bool instantly);
  void ScrollTo(Vec2 position);
  // Moves the content there, as far as its ends allow.
  void Place(Vec2 position);
  Vec2 Middle() const;
  Routine StartShowAnim(std::vector<Ref<FogLocationObj>> needToHide);
  void SetHeadersCheck();

  Ref<UiScrollView> _scroll;
  Ref<SaloonMan> _saloon;
  std::vector<Ref<FogLocationObj>> _fogs;  // Both by location.
  std::vector<Ref<Node>> _headers;
  Ref<GUIBossProgress> _bossProgress;
  Ref<Animator> _animationMissionPanel;
  Ref<Node> _totalProgress;  // Gives way to the briefing.
  Ref<Node> _buttonGamePlus;
  RoutineHandle scrolling_;
  // The spot of the map in the middle of the view, from the content's lower left corner, as the player or a
  // scroll last left it; and the size of the view in the last frame.
  Vec2 aim_{};
  Vec2 viewSize_{};

  KV_FIELDS(GUIMapControllerStandart, GUIMapControllerBase, _scroll, _saloon, _fogs, _headers, _bossProgress,
            _animationMissionPanel, _totalProgress, _buttonGamePlus);
};

}  // namespace karvoss
