/*
 * Gathers the checks and steps that the event windows share. The Show functions draw a car's
 * blueprints or fuel price into the widgets they are given, the Offer functions open the shop when
 * something is lacking, and the last two start a scene change. A caller has to stop its own action
 * when an Offer function returns true.
 */
#include "events/panel/event_actions.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/remote/kv_game_config.h"
#include "core/save/progress_game.h"
#include "events/common/widgets.h"
#include "garage/model/gui_garage_model.h"
#include "hub/logic_cross_menu.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "mission/level/level_builder.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// Infinite fuel passes whatever the count is; otherwise having exactly the need is enough.
bool HasFuel(int need) {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  return progress.InfinityFuel || progress.countFuel >= need;
}

}  // namespace

bool IsCampaignMissionWon(int id) { return ProgressCokies::levels().GetLevelByID(id)->won; }

void ShowBlueprints(int car, Ref<UiText> count, Ref<UiImage> bar) {
  ShowProgress(count, bar, SavedCar(car).bluePrint, CarConfig(car).CountBluePrint);
}

void ShowCompleteness(int car, Ref<Node> complete, const std::vector<Ref<Node>>& whileIncomplete) {
  const bool isComplete = HasAllBlueprints(car);
  complete->SetActive(isComplete);
  SetAllShown(whileIncomplete, !isComplete);
}

// Uses the same test as OfferMissingFuel, so the colour agrees with what a start will do.
void ShowFuelCost(int car, Ref<UiText> label, Color affordable, Color tooDear) {
  const int need = KVGameConfig::GetNeedFuel(car);
  label->text = fmt::format("-{}", need);
  label->color = HasFuel(need) ? affordable : tooDear;
}

// Only checks and takes no fuel. The shop is given the mission's whole need, not the shortfall.
bool OfferMissingFuel(int car) {
  const int need = KVGameConfig::GetNeedFuel(car);
  if (HasFuel(need)) return false;
  GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::Fuel, need,
                                            SCRShopMagazine::eTypeShopBuy::Fuel);
  return true;
}

bool OfferMissingBlueprints(int car, SCRShopMagazine::eTypeShopBuy item) {
  if (HasAllBlueprints(car)) return false;
  GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::CarsBluePrints, 1, item);
  return true;
}

void LoadEventMission(int id, LevelType type) {
  MANLevelBuilder::LoadLevel(id, type, true);
  MusicManager::OnDisableFireCrossmenu();
}

void OpenGarageOnCar(int car) {
  MusicManager::OnDisableFireCrossmenu();
  // The car, the game state and the menu entry are all set before the load is asked for, which
  // comes last.
  GUIGarageModel::LoadToCar = car;
  MANGameManager::StateChange(MANGameManager::eStates::Garage);
  LogicCrossMenu::Enters.push(GUIUpperPanel::eTypePanel::Garage);
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
}

}  // namespace karvoss
