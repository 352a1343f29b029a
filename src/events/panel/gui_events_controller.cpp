/*
 * Ties each event's tab to its window and decides which pair is on show. InitEvents has to run
 * first, as it wires the callbacks and sets up the tabs. After that a tab click switches windows,
 * a window can close the whole panel, and starting a mission saves which event was played, so that
 * the next opening returns to it.
 */
#include "events/panel/gui_events_controller.h"

#include "core/save/progress_game.h"
#include "events/common/widgets.h"
#include "events/panel/gui_event_window_base.h"
#include "events/panel/gui_tab_event.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

// Must stand in the same order as _items, since a type's place here is saved and later used as an
// index there. The tournament's bosscarIvent, for example, gives 1.
constexpr std::array kItemTypes{LevelType::halloween, LevelType::bosscarIvent, LevelType::zovorevad};

bool IsEventRunning(const GUIEventsController::GUIEventItems& item) {
  return item.eventController->OpenedEvent();
}

}  // namespace

KV_REGISTER(GUIEventsController);

void GUIEventsController::InitEvents() {
  for (const auto& button : {_closeWindow, _closeTint})
    OnClick(button, {this, &GUIEventsController::CloseWindow});
  for (const GUIEventItems& item : _items) SetUpItem(item);
  SortTabs();
}

void GUIEventsController::SetUpItem(const GUIEventItems& item) {
  GUIEventWindowBase& window = *item.eventController;
  window.Initialization();
  window.OnCloseWindow = {this, &GUIEventsController::CloseWindow};
  window.OnStartTypeLevel = {this, &GUIEventsController::SelectedType};

  GUITabEvent& tab = *item.tabEvent;
  // An event the campaign has not reached yet still gets a tab, with a lock on it. One that has
  // ended gets no tab on that account.
  const bool liesAhead = window.EventIsClose() && !window.EventEnded();
  tab.OnClickButton = {this, &GUIEventsController::ClickToItem};
  tab.Init();
  tab.SetActive(window.OpenedEvent() || liesAhead);
  tab.SetLockedItem(liesAhead);
  tab.SetActiveSelect(false);
}

// The tabs stand in the order in which the campaign reaches their events.
void GUIEventsController::SortTabs() const {
  // Only a copy is sorted. The order of _items has to stay, because tab ids and lastPlayEvent are
  // indexes into it. Events with equal numbers keep their order.
  std::vector<GUIEventItems> sorted = _items;
  std::ranges::stable_sort(sorted, {},
                           [](const GUIEventItems& item) { return item.eventController->OpenWithLevel(); });
  for (int place = 0; place < std::ssize(sorted); ++place)
    sorted[place].tabEvent->node->SetSiblingIndex(place);
}

bool GUIEventsController::HasEvents() const { return std::ranges::any_of(_items, IsEventRunning); }

bool GUIEventsController::NewEvent() const {
  return std::ranges::any_of(_items, [](const GUIEventItems& item) {
    return item.eventController->ActiveEventMission() && IsEventRunning(item);
  });
}

int GUIEventsController::OpeningItem() const {
  const int last = ProgressCokies::progressGame().lastPlayEvent;
  // The saved index may be out of range or its event over, so both are checked before it is used.
  // With nothing running, the result is 0.
  if (last >= 0 && last < std::ssize(_items) && IsEventRunning(_items[last])) return last;
  const auto first = std::ranges::find_if(_items, IsEventRunning);
  return first == _items.end() ? 0 : static_cast<int>(first - _items.begin());
}

void GUIEventsController::ActiveWindow() {
  AddBackAction({this, &GUIEventsController::CloseWindow});
  node->SetActive(true);
  const int chosen = OpeningItem();
  for (int i = 0; i < std::ssize(_items); ++i) {
    _items[i].eventController->SetActiveWindow(i == chosen);
    _items[i].tabEvent->SetActiveSelect(i == chosen);
  }
  for (const GUIEventItems& item : _items)
    item.tabEvent->SetNewMission(item.eventController->ActiveFirstEventMission());
}

void GUIEventsController::ClickToItem(int idClick) {
  for (int i = 0; i < std::ssize(_items); ++i) {
    GUIEventWindowBase& window = *_items[i].eventController;
    _items[i].tabEvent->SetActiveSelect(i == idClick);
    window.SetActiveWindow(i == idClick);
    // Locking comes after showing, because Refresh may switch on animators that the lock has to
    // stop. The windows not chosen get false, which only hides their lock.
    window.SetLockEventWindow(i == idClick && window.EventIsClose());
  }
}

void GUIEventsController::CloseWindow() {
  RemoveBackAction({this, &GUIEventsController::CloseWindow});
  node->SetActive(false);
  OnClose();
}

void GUIEventsController::SelectedType(LevelType type) {
  // A type missing from the list gives 3, one past its end, which OpeningItem rejects while there
  // are three items.
  ProgressCokies::progressGame().lastPlayEvent =
      static_cast<int>(std::ranges::find(kItemTypes, type) - kItemTypes.begin());
}

}  // namespace karvoss
