// Entering the garage the way other screens do, and asking what it shows.
#include "core/app/man_game_manager.h"
#include "garage/model/gui_garage_model.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

void EnterGarage(Words& words) {
  using Tutorial = GUIDataTutorial::eTypeTurorial;
  // The tutorial word is optional and comes before the car's number, as in `garage upgradeCar 3`;
  // without one, ShowTutorial keeps the value it had.
  for (const Tutorial tutorial : {Tutorial::upgradeCar, Tutorial::collectCar}) {
    if (words.Skip(EnumName(tutorial))) GUIGarageModel::ShowTutorial = tutorial;
  }
  // Set before the load, because LoadScene is told neither the tutorial nor the car; no number
  // means 0.
  GUIGarageModel::LoadToCar = static_cast<int>(words.NumberOr(0));
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, false, true);
  if (!Playthrough::WaitUntil([] { return !MANGameManager::transiting; }))
    throw Failure("the garage did not open");
}

KV_SCRIPT_COMMAND("garage", &EnterGarage);
KV_SCRIPT_QUERY("shown-car", [](Words&) -> Json { return GUIGarageModel::currentCar; });

}  // namespace
}  // namespace karvoss
