/*
 * Turns the name of a reward's kind into a change of the save, with one commit at the end. Coins,
 * premium money and fuel go through methods that book a reason, stat blueprints straight into
 * their counter.
 */
#include "mission_ui/result/reward_grant.h"

#include "core/app/global_game.h"
#include "core/save/shop.h"

namespace karvoss {
namespace {

// Engine blueprints are held in `bluePrintSpeed`. Null means that the kind is no stat blueprint,
// which IsStatBlueprint relies on.
int* StatBlueprints(std::string_view kind) {
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  if (kind == "BluePrintArmor") return &shop.bluePrintArmor;
  if (kind == "BluePrintDamage") return &shop.bluePrintDamage;
  if (kind == "BluePrintEngine") return &shop.bluePrintSpeed;
  if (kind == "BluePrintFuel") return &shop.bluePrintFuel;
  return nullptr;
}

}  // namespace

void GrantFinishReward(std::string_view kind, int amount) {
  constexpr std::string_view kReason = "Reward on Finish", kPlace = "Finish Window";
  if (kind == "Money") ProgressCokies::shop().SetMoney(amount, "Reward on finish", kPlace);
  if (kind == "Prem") ProgressCokies::shop().AddPremMoney(amount, kReason, kPlace);
  if (kind == "Fuel") GlobalGame::Instance()->SetFuel(amount, kReason, kPlace);
  if (int* held = StatBlueprints(kind)) *held += amount;
  ProgressCokies::Commit();
}

bool IsStatBlueprint(std::string_view kind) { return StatBlueprints(kind) != nullptr; }

}  // namespace karvoss
