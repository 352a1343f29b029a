/*
 * Builds the garage's list of cars and picks where it opens. A car index and a carousel position
 * are different numbers once the list is sorted, and `PositionOfCar` turns the first into the
 * second.
 */
#include "garage/carousel/car_load.h"

#include "core/save/progress_game.h"
#include "garage/cars.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

bool WaitsToBeBuilt(int car) {
  const auto& saved = SavedCar(car);
  const bool wasPresented = CarConfig(car).CarIsBoss && saved.showPrint == 0;
  return HasAllBlueprints(car) && !saved.building && !saved.bought && !wasPresented;
}

}  // namespace

std::vector<CarLoad> LoadCarouselCars() {
  std::vector<CarLoad> cars;
  for (int car = 0; car < CountCars(); ++car) {
    const CarUpgreding& config = CarConfig(car);
    if (config.CarIsBoss && !SavedCar(car).bought && !HasAllBlueprints(car)) continue;
    cars.push_back({Templates::Load(config.CarPath), config.GaragePosition, config.PositionToList});
  }
  // Stable, so cars with equal positions stay in the order of their indexes.
  std::ranges::stable_sort(cars, {}, &CarLoad::position);
  return cars;
}

std::optional<int> PositionOfCar(const std::vector<CarLoad>& cars, int car) {
  const auto found = std::ranges::find(cars, car, &CarLoad::idConfig);
  if (found == cars.end()) return std::nullopt;
  return static_cast<int>(found - cars.begin());
}

int ChooseEntryPosition(const std::vector<CarLoad>& cars, int requested) {
  for (int car = CountCars() - 1; car >= 0; --car) {
    // A waiting car has all its blueprints, so `LoadCarouselCars` has kept it and `value()` finds
    // a position. Counting down lets the highest index win.
    if (WaitsToBeBuilt(car)) return PositionOfCar(cars, car).value();
  }
  // A chosen car that is not on the carousel falls back to the first position.
  const int chosen = PositionOfCar(cars, ProgressCokies::progressGame().choosenCar).value_or(0);
  return requested == 0 ? chosen : PositionOfCar(cars, requested).value_or(chosen);
}

}  // namespace karvoss
