/*
 * Compares a stat's next step with the money and blueprints held to pick a badge, then shows the
 * objects listed for that badge and hides the rest.
 */
#include "garage/model/marker_upgrade.h"

#include "garage/cars.h"

namespace karvoss {

MarkerUpgrade::ETypeMarker MarkerUpgrade::For(int car, const CarStat& stat) {
  if (stat.IsHighestOn(car) || FindSavedTimer(car, stat.key)) return ETypeMarker::none;
  const StepPrice price = StepPrice::Of(car, stat);
  const bool hasMoney = price.MoneyHeld() >= price.money;
  if (stat.Blueprints() >= price.blueprints) return hasMoney ? ETypeMarker::green : ETypeMarker::blue;
  // Blueprints are short here, so money alone gives yellow; with neither there is no badge.
  return hasMoney ? ETypeMarker::yellow : ETypeMarker::none;
}

void MarkerUpgrade::ActiveMarker(ETypeMarker type) const {
  for (const MarkerStruct& marker : Markers) marker.go->SetActive(marker.type == type);
}

}  // namespace karvoss
