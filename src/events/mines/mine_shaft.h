#pragma once

#include "core/config/mine_tables.h"
#include "core/save/mine.h"
#include "events/common/prizes.h"

namespace karvoss {

// One mine, as its table row and its saved record make it. It fills in ten hours, whatever it holds.
class MineShaft {
 public:
  static constexpr int BANKHOURS = SCRMineConfig::kHoursToFill;
  static constexpr int HoursSecond = BANKHOURS * 3600;

  explicit MineShaft(int id);

  const SCRMineConfig::MineItem& Config() const { return *_config; }
  ProgressCokies::Mine::MineItem& Save() const { return *_save; }

  // What it holds with so many upgrade steps bought. Only whole units are ever paid.
  float BankAt(int steps) const;
  int CurrectBank() const;
  // Null once all are bought.
  const SCRMineConfig::UpgradeValue* NextStep() const;

  // All moments are UTC. One before the last collection counts as an empty mine.
  int CollectedAnTime(DateTime moment) const;
  bool IsOpenAndFull(DateTime moment) const;
  int SecondsUntilFull(DateTime moment) const;
  // In 0..1: of the whole filling, and of the unit being dug.
  float GlobalSlider(DateTime moment) const;
  float OneItemSlider(DateTime moment) const;

  // What the next collection gives; blueprints come in turn. Nothing for a record that makes no sense.
  std::optional<PrizeKind> Yield() const;

 private:
  double SecondsFilled(DateTime moment) const { return (moment - _save->lastPickup).TotalSeconds(); }
  float SecondsPerUnit() const { return HoursSecond / static_cast<float>(CurrectBank()); }

  Found<const SCRMineConfig::MineItem> _config;
  Saved<ProgressCokies::Mine::MineItem> _save;
};

}  // namespace karvoss
