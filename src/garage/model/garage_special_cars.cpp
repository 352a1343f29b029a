// The garage's rules for boss cars, event cars and the time-limited car.
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/config/tasks_relations.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/levels.h"
#include "garage/model/gui_garage_model.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_skip_boss_car.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

// The campaign mission whose win opens the car's event.
std::optional<int> OpeningMissionOf(int car) {
  if (car == Helpers::BOSSEVENTCAR) return SCRBossCarsEvents::Instance()->GetIdsAndCar(0).id;
  if (car == Helpers::ATOMCAR) return SCRZovorevadEventConfig::Instance()->IdMissionOpen();
  return std::nullopt;
}

}  // namespace

bool GUIGarageModel::Car4Buy() {
  return currentCar == Helpers::DIZEDEDEVINDEX && KVGameConfig::CountDaysLeft() <= 0;
}

void GUIGarageModel::CheckCooldown() const {
  const auto& car = SavedCar(currentCar);
  if (car.isSpecialCar && car.bought) {
    view->SkipBossCar->Init(currentCar);
  } else {
    view->SkipBossCar->SetActive(false);
  }
}

void GUIGarageModel::BossCarSkip(int price) {
  // A second tap within the frame of the first finds nothing left to pay for.
  if (!SavedCar(currentCar).IsCoolingDown()) return;
  if (ProgressCokies::shop().premMoney < price) {
    return GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::Premium, price,
                                                     SCRShopMagazine::eTypeShopBuy::Coins);
  }
  ProgressCokies::shop().AddPremMoney(-price, "skip boss car", "");
  SavedCar(currentCar).timeNextPlay = Clock::UtcNow().AddYears(-1);
  CheckCooldown();
}

void GUIGarageModel::CheckEventLockedCar() const {
  const std::optional<int> mission = OpeningMissionOf(currentCar);
  const bool isLocked =
      mission && !SavedCar(currentCar).bought && !ProgressCokies::levels().GetLevelByID(*mission)->won;
  view->ShowLockedCar(currentCar, isLocked,
                      isLocked ? ConfigLoader::TaskRelations()->Task(*mission)->indexMission : 0);
}

}  // namespace karvoss
