#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// One car of the garage's carousel.
struct CarLoad {
  Ref<Node> go;      // Its template.
  int position = 0;  // Sorts the carousel.
  int idConfig = 0;  // The car index.
};

// The cars that the garage shows, in carousel order: all but the special ones that have not been won.
std::vector<CarLoad> LoadCarouselCars();

// The carousel position of a car; nothing for one that is not on it.
std::optional<int> PositionOfCar(const std::vector<CarLoad>& cars, int car);

// The position that the garage opens on. A car that waits to be built goes before the requested one, and that
// before the chosen one. A `requested` of 0 is none.
int ChooseEntryPosition(const std::vector<CarLoad>& cars, int requested);

}  // namespace karvoss
