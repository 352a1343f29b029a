#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace karvoss {

// The countdown of one upgrade while the garage is open. The save holds only when it began.
struct TimeInfo {
  DateTime beginTime;  // UTC.
  int currentCar = 0;
  std::string name;     // The stat's key.
  float startTime = 0;  // Seconds in all,
  float time = 0;       // and those left.
  // Premium money to skip all of it, and to skip what is left.
  float startPremPrice = 0;
  float pricePrem = 0;
  bool ready = false;  // It has run out and waits to be installed.
};

}  // namespace karvoss
