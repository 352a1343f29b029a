#pragma once

#include <string>

#include "platform/time/date_time.h"
#include "services/advert_wrapper.h"

namespace karvoss {

// How many rewarded videos of each kind are left, and when they come back. All times are UTC. It is kept in
// the settings store, apart from the save.
class VideoAllowances {
 public:
  using Kind = AdvertWrapper::eRewardVideoType;

  void Load();
  void Save() const;

  int Count(Kind kind) const;
  // Refills whatever the clock allows.
  void RefreshAll();
  void StartNewDay();
  // Takes one video off, and returns the count that screens are told.
  int Book(Kind kind);
  void NoteRevive();
  void AddBoosterMinutes();
  void WithdrawDoubleCoins();

 private:
  // Some videos that come back together, a while after the last of them was watched.
  struct Pack {
    int size = 0;
    int count = 0;
    DateTime refillTime;

    void RefillIfDue();
    int Take(double waitMinutes);
  };

  void CheckDay();
  void CheckRevives();

  std::string loadDate_;  // The day of the last daily refresh.
  int countAvailableRevive_ = 0;
  DateTime reviveDate_;
  DateTime nextFreeBooster_;
  Pack chest_{.size = 2};
  Pack reward_{.size = 3};
  Pack bossCar_{.size = 2};
  Pack gold_{.size = 1};
  Pack doubleCoins_{.size = 1};
};

}  // namespace karvoss
