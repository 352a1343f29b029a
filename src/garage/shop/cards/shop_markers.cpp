/*
 * Keeps three small nodes in step with the saved cars and the remote configuration; the counter
 * redraws every frame, while the other two settle their visibility only when enabled or started.
 */
#include "garage/shop/cards/shop_markers.h"

#include "core/app/global_game.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "garage/cars.h"
#include "garage/widgets/showing.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIShopItemBluePrint, GUIDizeDedevPack, DizeDedevObjectTime);

void GUIShopItemBluePrint::OnFrame() {
  _counter->text =
      FormatShare(SavedCar(_indexBluePrint).bluePrint, CarConfig(_indexBluePrint).CountBluePrint);
}

void GUIDizeDedevPack::OnEnable() {
  // This only ever hides; nothing here shows the node again.
  if (SavedCar(Helpers::DIZEDEDEVINDEX).bought) node->SetActive(false);
}

void DizeDedevObjectTime::OnStart() {
  node->SetActive(!GlobalGame::Instance()->isNBO && KVGameConfig::CountDaysLeft() <= 0);
}

}  // namespace karvoss
