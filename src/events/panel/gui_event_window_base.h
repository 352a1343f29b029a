#pragma once

#include <vector>

#include "core/config/tasks_relations.h"
#include "mission/level_type.h"
#include "platform/scene/component.h"

namespace karvoss {

class LocalizedText;
class UiText;

// One event's page of the events panel. Its queries work while it is hidden, and before `Initialization`.
class GUIEventWindowBase : public Component {
 public:
  using TaskItem = SCRTasksRelations::TaskItem;

  // Wires the window, once for each hub.
  virtual void Initialization() = 0;

  // The event is running for this player, and can be entered.
  virtual bool OpenedEvent() const = 0;
  // A mission waits: the first for the marker on the tab, the second for the one in the yard.
  virtual bool ActiveFirstEventMission() const = 0;
  virtual bool ActiveEventMission() const = 0;
  virtual bool EventEnded() const = 0;
  // The campaign has not reached the event yet.
  bool EventIsClose() const;
  // The number of the campaign mission that opens it.
  int OpenWithLevel() const;

  void SetActiveWindow(bool shown);
  // Locking also stills and strips the window, for the rest of this visit to the hub.
  void SetLockEventWindow(bool locked);

  Callback<LevelType> OnStartTypeLevel;
  Callback<> OnCloseWindow;  // The player has been sent to the shop.

 protected:
  // The id of the campaign mission that opens the event.
  virtual int OpeningMission() const = 0;
  // Just before the window is shown.
  virtual void Refresh() = 0;

  // When the car's mission costs more fuel than there is, this sends the player to the shop.
  bool CanAffordFuel(int car) const;
  void StartSelectedMission(LevelType type) const;

  const TaskItem* _selectedTask = nullptr;

 private:
  void InitializationLockedWindow() const;

  Ref<Node> parentLocked;
  Ref<UiText> lockedText;
  Ref<LocalizedText> localizedLockedText;  // "*" stands for the opening mission's number.
  std::vector<Ref<Node>> _disableLockedObject;

  KV_FIELDS(GUIEventWindowBase, Component, parentLocked, lockedText, localizedLockedText,
            _disableLockedObject);
};

}  // namespace karvoss
