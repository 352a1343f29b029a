/*
 * Makes mine records on first request and opens a mine, already full, when the campaign mission
 * named by its table row is won.
 */
#include "core/save/mine.h"

#include "core/config/mine_tables.h"
#include "platform/time/clock.h"

namespace karvoss {

void ProgressCokies::Mine::MineItem::OpenFull(DateTime utcNow) {
  isOpen = true;
  // Dated back by the whole filling time, so the mine counts as full without a stored amount.
  lastPickup = utcNow.AddHours(-SCRMineConfig::kHoursToFill);
}

Saved<ProgressCokies::Mine::MineItem> ProgressCokies::Mine::GetMine(int id) {
  const Saved<MineItem> mine = FindBy(items, &MineItem::idMine, id);
  return mine ? mine : Append(items, {.idMine = id, .lastPickup = Clock::UtcNow()});
}

void ProgressCokies::Mine::CheckOpenMine(int id) {
  const auto row = FindBy(SCRMineConfig::Instance()->items, &SCRMineConfig::MineItem::openAfterLevel, id);
  // An open mine keeps its lastPickup, so a repeated win cannot refill it.
  if (!row || GetMine(row->id)->isOpen) return;
  openNewMine = true;
  GetMine(row->id)->OpenFull(Clock::UtcNow());
}

}  // namespace karvoss
