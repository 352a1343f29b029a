#pragma once

#include "core/save/progress_cokies.h"
#include "platform/time/date_time.h"

namespace karvoss {

struct ProgressCokies::Mine {
  struct MineItem {
    // A new mine is full at once.
    void OpenFull(DateTime utcNow);

    int idMine = 0;
    int upgrade = 0;
    DateTime lastPickup;  // UTC.
    bool isOpen = false;
    int countGetMine = 0;
    KV_RECORD(MineItem, idMine, upgrade, lastPickup, isOpen, countGetMine);
  };

  // Makes the record when it is missing.
  Saved<MineItem> GetMine(int id);
  // Opens the mine, if any, that waits for a win of this campaign mission.
  void CheckOpenMine(int id);

  bool openNewMine = false;  // The player has not been shown it yet.
  std::vector<std::shared_ptr<MineItem>> items;
  KV_RECORD(Mine, openNewMine, items);
};

}  // namespace karvoss
