#pragma once

#include "mission/level/level_builder.h"

namespace karvoss {

class GUIBriefingWindow;
class GUICloudSave;
class GUIMapControllerBase;
class GUIRewardVideoWindow;
class GUIWeekGameTasks;
class UiButton;

// The panels and windows that lie over the hub's yard.
class VisibleCrossMenu : public Component {
 public:
  static constexpr int kNoMission = -1;

  void SetBriefing(bool show, int id, Callback<> onClose, MANLevelBuilder::ETypeConfigLevel type);
  // Opens or closes the map of the campaign in play.
  void SetChangeStateMap(bool open, const std::string& blueprint = "", int idMission = kNoMission);
  void SetVisibleSetting(bool visible);
  void SetVisibleBar(bool visible);

  Ref<GUIMapControllerBase> MapInPlay() const;
  Ref<GUIMapControllerBase> OtherMap() const {
    return MapInPlay() == MapStandart ? MapGamePlus : MapStandart;
  }

  Ref<UiButton> AchieventButton;
  Ref<UiButton> LeaderBoardButton;
  Ref<UiButton> DeathMatchButton;
  Ref<Node> surviveMode;  // Points new players to that button.
  Ref<Node> SettingPanel;
  Ref<Node> BarElement;  // The saloon.
  Ref<Node> TintSallon;  // Shown while the tutorial sends the player to the saloon.
  Ref<GUIBriefingWindow> briefWindow;
  Ref<GUICloudSave> cloudSave;
  Ref<GUIRewardVideoWindow> rewardVideo;
  Ref<GUIWeekGameTasks> weekMission;
  Ref<GUIMapControllerBase> MapStandart;
  Ref<GUIMapControllerBase> MapGamePlus;

  KV_FIELDS(VisibleCrossMenu, Component, AchieventButton, LeaderBoardButton, DeathMatchButton, surviveMode,
            SettingPanel, BarElement, TintSallon, briefWindow, cloudSave, rewardVideo, weekMission,
            MapStandart, MapGamePlus);
};

}  // namespace karvoss
