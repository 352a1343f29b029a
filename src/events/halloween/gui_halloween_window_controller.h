/*
 * Fits the halloween map and its points into the common event window. Whether the event is open,
 * ended or has missions waiting is answered by HalloweenRules, while the figures around the map
 * belong to a HalloweenBoard.
 */
#pragma once

#include <vector>

#include "events/halloween/halloween_board.h"
#include "events/panel/gui_event_point_base.h"
#include "events/panel/gui_event_window_base.h"

namespace karvoss {

class GUIHalloweenMapPointStandart : public GUIEventPointBase {
 public:
  void Initialization() override;
  const TaskItem* Task() const override;
  bool IsWaiting() const override;

 private:
  using GUIEventPointBase::Initialization;
};

// Halloween: the same few missions afresh on each event day. Their boss gives a blueprint every time.
class GUIHalloweenWindowController : public GUIEventWindowBase {
 public:
  void Initialization() override;
  bool OpenedEvent() const override;
  // A waiting mission does not count here while the base class reports the event as closed.
  bool ActiveFirstEventMission() const override { return !EventIsClose() && ActiveEventMission(); }
  bool ActiveEventMission() const override;
  bool EventEnded() const override;

  // The countdown alone is redrawn each frame; the board's other figures wait for the next
  // Refresh.
  void OnFrame() override { board.CountDown(); }

 private:
  int OpeningMission() const override;
  void Refresh() override;
  void ShowHalloweenEventInfo() const;
  void ActiveHalloweenActivePoint();
  void SelectedPoint(const TaskItem* task);
  void StartMission();
  void BuyBlueprint() const;

  Ref<UiButton> _btnGo;
  Ref<UiButton> _buyBluePrint;
  HalloweenBoard board;
  std::vector<Ref<GUIEventPointBase>> points;

  KV_FIELDS(GUIHalloweenWindowController, GUIEventWindowBase, _btnGo, _buyBluePrint, board, points);
};

}  // namespace karvoss
