// What every event's window asks and does, whichever event it belongs to.
#pragma once

#include <vector>

#include "core/save/levels.h"
#include "garage/cars.h"
#include "garage/shop/scr_shop_magazine.h"
#include "mission/level_type.h"
#include "platform/maths/color.h"
#include "platform/scene/component.h"

namespace karvoss {

class UiImage;
class UiText;

// In the main campaign.
bool IsCampaignMissionWon(int id);
inline bool IsPlayable(const ProgressCokies::Levels::LevelsItem& record) {
  return record.activatedLevel && !record.won;
}

void ShowBlueprints(int car, Ref<UiText> count, Ref<UiImage> bar);
// `complete` shows once the car has all its blueprints, the others until then.
void ShowCompleteness(int car, Ref<Node> complete, const std::vector<Ref<Node>>& whileIncomplete);
// The price of a mission with that car, in the colour that says whether the player can pay it.
void ShowFuelCost(int car, Ref<UiText> label, Color affordable, Color tooDear);

// These two open the shop if something is missing, and say whether they did.
bool OfferMissingFuel(int car);
bool OfferMissingBlueprints(int car, SCRShopMagazine::eTypeShopBuy item);

// Both leave the hub.
void LoadEventMission(int id, LevelType type);
void OpenGarageOnCar(int car);

}  // namespace karvoss
