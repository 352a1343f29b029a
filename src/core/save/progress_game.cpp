/*
 * A lower fuel count calls UpdateTimer while `countFuel` still holds the old value; an equal or
 * higher one leaves the timer alone.
 */
#include "core/save/progress_game.h"

#include "core/app/global_game.h"
#include "platform/time/clock.h"

namespace karvoss {

void ProgressCokies::ProgressGame::SetCountFuel(int value) {
  if (value < countFuel) GlobalGame::Instance()->UpdateTimer();
  countFuel = value;
}

bool ProgressCokies::ProgressGame::CheckInDays() {
  if (const DateTime now = Clock::UtcNow(); startDate.Date() != now.Date()) startDate = now;
  return true;
}

}  // namespace karvoss
