// What opens and ends the time-limited events and the hub's winter.
#pragma once

#include "core/config/tasks_relations.h"
#include "platform/time/date_time.h"

namespace karvoss {

struct CalendarDate {
  // Throws when there is no such day.
  DateTime Midnight() const { return DateTime(year, month, day); }

  int day = 0;
  int month = 0;
  int year = 0;
  KV_RECORD(CalendarDate, day, month, year);
};

struct SCRBossCarsEvents {
  struct OpenIdsAndCar {
    int id = 0;   // Of the first stage only: the campaign mission whose win opens the tournament.
    int car = 0;  // The car that the stage is driven with.
    KV_RECORD(OpenIdsAndCar, id, car);
  };

  static Found<const SCRBossCarsEvents> Instance();
  const OpenIdsAndCar& GetIdsAndCar(int idEvent) const { return idsOpenEvents.at(idEvent); }
  // The rows of the tournament's task table that belong to a stage.
  static std::vector<const SCRTasksRelations::TaskItem*> GetTaskFromLevel(int id);
  bool HasTournament(int bossLevel) const { return bossLevel < std::ssize(idsOpenEvents); }

  std::vector<OpenIdsAndCar> idsOpenEvents;  // By stage.
  KV_RECORD(SCRBossCarsEvents, idsOpenEvents);
};

struct SCRZovorevadEventConfig {
  static Found<const SCRZovorevadEventConfig> Instance();
  DateTime TimeNewLevelEvent() const { return timeOpenEvent.Midnight(); }
  // The campaign mission whose win opens the event today.
  int IdMissionOpen() const;

  int openAfterMission = 0;           // Before `timeOpenEvent`.
  int openAfterMissionAfterTime = 0;  // From that day on.
  int countEventPlayDay = 30;
  int countNeedToNextDayLevels = 3;  // Missions a day.
  int countNeedPlayMission = 45;     // Wins that complete it.
  CalendarDate timeOpenEvent;
  KV_RECORD(SCRZovorevadEventConfig, openAfterMission, openAfterMissionAfterTime, countEventPlayDay,
            countNeedToNextDayLevels, countNeedPlayMission, timeOpenEvent);
};

struct SCRHalloweenEventStart {
  DateTime GetDateEndHalloweenEvent() const { return _dateTime; }

  int idMissionOpen = 0;
  DateTime _dateTime;
  KV_RECORD(SCRHalloweenEventStart, idMissionOpen, _dateTime);
};

struct SCRSpringEvent {
  static Found<const SCRSpringEvent> Instance();
  DateTime GetDataDeactiveEvent() const { return _dataDeactivate; }

  DateTime _dataDeactivate;
  KV_RECORD(SCRSpringEvent, _dataDeactivate);
};

struct SCRCrossmenuDisableWinter {
  static Found<const SCRCrossmenuDisableWinter> Instance();
  DateTime TimeDisable() const { return _date.Midnight(); }

  CalendarDate _date;
  KV_RECORD(SCRCrossmenuDisableWinter, _date);
};

}  // namespace karvoss
