/*
 * Joins a mine's table row to its saved record and works out its contents from the time since the
 * last pickup. No running amount is kept: units, sliders and time left all follow from the seconds
 * filled and the current bank.
 */
#include "events/mines/mine_shaft.h"

#include "platform/maths/scalar.h"

namespace karvoss {
namespace {

constexpr std::array kBlueprintTurns{PrizeKind::BluePrintArmor, PrizeKind::BluePrintFuel,
                                     PrizeKind::BluePrintDamage, PrizeKind::BluePrintEngine};

}  // namespace

MineShaft::MineShaft(int id)
    : _config(SCRMineConfig::Instance()->GetItem(id)), _save(ProgressCokies::Mines().GetMine(id)) {}

// Adds the first `steps` bonuses to the base bank. More steps than the table has make at() throw.
float MineShaft::BankAt(int steps) const {
  float bonus = 0;
  for (int step = 0; step < steps; ++step) bonus += _config->upgradeValue.at(step).addValueAnHour;
  return _config->bank + bonus;
}

int MineShaft::CurrectBank() const { return std::max(0, TruncateToInt(BankAt(_save->upgrade))); }

const SCRMineConfig::UpgradeValue* MineShaft::NextStep() const {
  return _save->upgrade < std::ssize(_config->upgradeValue) ? &_config->upgradeValue.at(_save->upgrade)
                                                            : nullptr;
}

// With 36000 seconds to fill and a bank of 20, a unit takes 1800 seconds, so 4000 seconds give
// 2.2, cut to 2. A bank of 0 makes the unit infinitely long and the result 0.
int MineShaft::CollectedAnTime(DateTime moment) const {
  const auto wholeSeconds = static_cast<float>(std::trunc(SecondsFilled(moment)));
  return std::clamp(TruncateToInt(wholeSeconds / SecondsPerUnit()), 0, CurrectBank());
}

bool MineShaft::IsOpenAndFull(DateTime moment) const {
  return _save->isOpen && SecondsFilled(moment) >= HoursSecond;
}

int MineShaft::SecondsUntilFull(DateTime moment) const {
  return HoursSecond - std::clamp(TruncateToInt(SecondsFilled(moment)), 0, HoursSecond);
}

float MineShaft::GlobalSlider(DateTime moment) const {
  return Clamp01(static_cast<float>(SecondsFilled(moment) / HoursSecond));
}

// By the same numbers 400 of 1800 seconds are into the third unit, about 0.22. An overfull mine
// digs nothing, hence 0.
float MineShaft::OneItemSlider(DateTime moment) const {
  const double seconds = SecondsFilled(moment);
  if (seconds < 0 || seconds > HoursSecond) return 0;
  return static_cast<float>(std::fmod(seconds, SecondsPerUnit()) / SecondsPerUnit());
}

std::optional<PrizeKind> MineShaft::Yield() const {
  using enum SCRMineConfig::ETypeMine;
  switch (_config->mineType) {
    case coins: return PrizeKind::Coins;
    case prem: return PrizeKind::Gold;
    case fuel: return PrizeKind::Fuel;
    case blueprint:
      // A count of 5 gives 5 % 4 = 1, the fuel blueprint. A negative count falls through to
      // nullopt.
      if (_save->countGetMine >= 0) return kBlueprintTurns[_save->countGetMine % kBlueprintTurns.size()];
  }
  return std::nullopt;
}

}  // namespace karvoss
