// How the garage's model shows the four stats of the car on show.
#include "core/remote/kv_game_config.h"
#include "garage/model/gui_garage_model.h"
#include "garage/view/gui_garage_view.h"

namespace karvoss {
namespace {

constexpr float kBarSeconds = 0.6f;
constexpr int kHighestLevel = ProgressCokies::Shop::Car::kHighestLevel;

}  // namespace

void GUIGarageModel::UpdateProgressCar() const {
  // Left unset here, because the loop fills all four places of each array before the view reads
  // them.
  PerStat<float> values, maxima, bars, borders;
  for (size_t i = 0; i < kCarStats.size(); ++i) {
    const char* key = kCarStats[i].key;
    const int level = kCarStats[i].LevelOn(currentCar);
    // Values and bars are taken at the saved level, maxima and borders at the highest one, so the
    // view can show how far each stat still has to go.
    values[i] = KVGameConfig::GetValueConfig(currentCar, key, level);
    maxima[i] = KVGameConfig::GetValueConfig(currentCar, key, kHighestLevel);
    bars[i] = KVGameConfig::GetSelfCoofByKey(currentCar, key, level);
    borders[i] = KVGameConfig::GetCoofByKey(currentCar, key, kHighestLevel);
  }
  view->SetTextProgress(values, maxima);
  view->SetProgress(bars, kBarSeconds);
  view->SetBordersProgress(borders, kBarSeconds);
  SetMarkerUpgrade();
}

void GUIGarageModel::ShowLevels() const {
  PerStat<int> levels;
  std::ranges::transform(kCarStats, levels.begin(),
                         [](const CarStat& stat) { return stat.LevelOn(currentCar); });
  view->SetToAllParameters(levels);
  // Stats with an upgrade under way get a second call after the general pass over all four, still
  // with the level they have now and not the one to come.
  for (const CarStat& stat : kCarStats) {
    if (FindSavedTimer(currentCar, stat.key)) view->UpgradePanel(stat.key, stat.LevelOn(currentCar));
  }
}

void GUIGarageModel::ClearProgress() const { view->ClearProgressSet(); }

void GUIGarageModel::GetProgress() const {
  // Cleared first, so that no mark is left from a car shown earlier or an upgrade that has ended.
  // Then only the stats with a timer are marked, at the value they are about to reach: a stat at
  // level 2 is marked for level 3.
  ClearProgress();
  for (const CarStat& stat : kCarStats) {
    if (!FindSavedTimer(currentCar, stat.key)) continue;
    view->SetModeProgressGet(
        stat.key, KVGameConfig::GetSelfCoofByKey(currentCar, stat.key, stat.LevelOn(currentCar) + 1));
  }
}

void GUIGarageModel::SetMarkerUpgrade() const {
  // Listed in the order of kCarStats, because one index picks both the marker and the stat;
  // another order would light the wrong marker.
  const PerStat<const MarkerUpgrade*> markers{&MarkerDamage, &MarkerArmor, &MarkerSpeed, &MarkerFuel};
  for (size_t i = 0; i < markers.size(); ++i)
    markers[i]->ActiveMarker(MarkerUpgrade::For(currentCar, kCarStats[i]));
}

void GUIGarageModel::WatchWallet() {
  const ProgressCokies::Shop& shop = ProgressCokies::shop();
  // The balances a step can be paid from: two currencies and the blueprints of the four stats. One
  // left out would change without the markers following.
  const std::array wallet{shop.money,          shop.premMoney,      shop.bluePrintDamage,
                          shop.bluePrintArmor, shop.bluePrintSpeed, shop.bluePrintFuel};
  // The exchange stores the new balances and returns the old ones, so the markers are worked out
  // again only after a change, and a second call with the same wallet does nothing.
  if (std::exchange(lastWallet_, wallet) != wallet) SetMarkerUpgrade();
}

}  // namespace karvoss
