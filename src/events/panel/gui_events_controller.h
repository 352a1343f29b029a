#pragma once

#include <vector>

#include "mission/level_type.h"
#include "platform/scene/component.h"

namespace karvoss {

class GUIEventWindowBase;
class GUITabEvent;
class UiButton;

// The hub's events panel: a tab for each event, and behind each tab that event's window. The items are
// halloween, the tournament and Zovorevad, in this order.
class GUIEventsController : public Component {
 public:
  struct GUIEventItems {
    Ref<GUITabEvent> tabEvent;
    Ref<GUIEventWindowBase> eventController;

    KV_RECORD(GUIEventItems, tabEvent, eventController);
  };

  // Once for each hub. Which tabs show, and in which order, is settled here.
  void InitEvents();

  // Some event is running.
  bool HasEvents() const;
  // Some running event has a mission waiting.
  bool NewEvent() const;

  // Opens the panel on the event last played, or else on the first that is running.
  void ActiveWindow();
  void ClickToItem(int idClick);
  void CloseWindow();

  Event<> OnClose;

 private:
  void SetUpItem(const GUIEventItems& item);
  void SortTabs() const;
  int OpeningItem() const;
  void SelectedType(LevelType type);

  Ref<UiButton> _closeWindow;
  Ref<UiButton> _closeTint;
  std::vector<GUIEventItems> _items;

  KV_FIELDS(GUIEventsController, Component, _closeWindow, _closeTint, _items);
};

}  // namespace karvoss
