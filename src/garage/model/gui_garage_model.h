#pragma once

#include "garage/tutorial/gui_data_tutorial.h"
#include "platform/scene/component.h"

namespace karvoss {

// The garage's controller.
class GUIGarageModel : public Component {
 public:
  // Set by other screens before they load the garage.
  static inline GUIDataTutorial::eTypeTurorial ShowTutorial = GUIDataTutorial::eTypeTurorial::none;
  static inline int LoadToCar = 0;            // The car to show on entry; 0 is the chosen one.
  static inline bool ShowBuyThisCar = false;  // Hints that the next car shown should be built.

  static inline int currentCar = 0;      // The index of the car on show.
  static inline int showCurrentCar = 0;  // Its position on the carousel.
  KV_RESETS(ShowTutorial, LoadToCar, ShowBuyThisCar, currentCar, showCurrentCar);
};

}  // namespace karvoss
