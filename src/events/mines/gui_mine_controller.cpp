/*
 * Shows one mine at a time and pays out what it has gathered. OpenMineItem draws the whole window
 * for the selected mine, after which OnFrame redraws just the filling. Collecting takes two steps:
 * CollectReward asks NetworkManager for the time, and CollectTime works out the amount for the
 * date in the reply and pays it through AddAndSaveValue. An upgrade is paid on the spot and ends
 * with the window drawn again.
 */
#include "events/mines/gui_mine_controller.h"

#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "core/text/man_localization_manager.h"
#include "core/time/network_manager.h"
#include "events/common/widgets.h"
#include "events/daily_missions/gui_week_game_reward.h"
#include "events/mines/gui_mine_tab.h"
#include "events/mines/mine_shaft.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "hub/widgets/gui_notification_window.h"
#include "platform/animation/animator.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/analytics_manager.h"

namespace karvoss {
namespace {

constexpr float kFlyInDelay = 1;  // Seconds of game time.
const CodeText kLocked{"COMPLETE LEVEL *"};
constexpr PrizeSource kFromMine{
    .coinsReason = "add mine coins", .premiumReason = "add mine prem", .place = "mine"};

void Report(const MineShaft& mine, const std::string& action, const std::string& label) {
  Norvane::Analytics::AnalyticsManager::Log_Event(fmt::format("Mines_{}", EnumName(mine.Config().mineType)),
                                                  action, label);
}

// Fuel is added straight to the player's progress, so its fly-in is built here by hand; the other
// kinds go through GrantPrize with the mine's reasons.
FlyIns Grant(PrizeKind kind, int amount) {
  if (kind != PrizeKind::Fuel) return GrantPrize(kind, amount, kFromMine);
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  progress.SetCountFuel(progress.CountFuel() + amount);
  return {{GUIShopPanel::eTypePanel::Fuel, amount}};
}

// The list is taken by value because the routine still needs it after the caller has returned.
Routine FlyInLater(FlyIns flyIns) {
  co_await Seconds(kFlyInDelay);
  PlayFlyIns(flyIns);
}

// The effect plays on being shown, so one that is still visible has to be hidden first to start
// again.
void Replay(Ref<Node> effect) {
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

KV_REGISTER(GUIMineController);

void GUIMineController::OnEnable() {
  for (const Ref<GUIMineTab>& tab : _tabs) tab->Initialization();
  AddBackAction({this, &GUIMineController::CloseWindow});
}

void GUIMineController::OnStart() {
  for (const Ref<GUIMineTab>& tab : _tabs) tab->OnClickItem = {this, &GUIMineController::OpenMineItem};
  OnClick(_btnCollect, {this, &GUIMineController::CollectReward});
  OnClick(_btnUpgrade, {this, &GUIMineController::UpgradeReward});
  OnClick(_btnClose, {this, &GUIMineController::CloseWindow});
}

void GUIMineController::OnFrame() {
  // A locked mine is skipped and keeps the filling that OpenMineItem drew.
  if (const MineShaft mine(_selectedType); mine.Save().isOpen) ShowFilling(mine, Clock::UtcNow());
}

void GUIMineController::CloseWindow() {
  // Undoes the registration made in OnEnable, so that the back action does not linger for a hidden
  // window.
  RemoveBackAction({this, &GUIMineController::CloseWindow});
  node->SetActive(false);
}

void GUIMineController::OpenMineItem(int type) {
  node->SetActive(true);
  _selectedType = type;
  const MineShaft mine(type);
  ShowLevel(mine);
  ShowPictures();
  ShowLock(mine);
  // A locked mine is drawn as of its own last pickup, so no time since then counts towards its
  // filling.
  ShowFilling(mine, mine.Save().isOpen ? Clock::UtcNow() : mine.Save().lastPickup);
}

// The save counts steps bought, so 0 steps reads as level 1. When no next step exists, the
// top-level sign replaces the upgrade parts and the method returns before anything reads the step.
void GUIMineController::ShowLevel(const MineShaft& mine) const {
  const int stepsBought = mine.Save().upgrade;
  const SCRMineConfig::UpgradeValue* step = mine.NextStep();
  _lvl->SetNumber(stepsBought + 1);
  _bankValue->text = FormatReal(mine.BankAt(stepsBought));
  _parentUpgrade->SetActive(step != nullptr);
  _upgradeButton->SetActive(step != nullptr);
  _maxLevel->SetActive(step == nullptr);
  if (!step) return;

  const bool affordable = ProgressCokies::shop().premMoney >= step->price;
  _bankNextLevel->text = FormatReal(mine.BankAt(stepsBought + 1));
  _priceUpgrade->SetNumber(step->price);
  _priceUpgrade->color = affordable ? _currectMoneyColor : _notMoneyColor;
  _btnAnimatorUpgrade->SetEnabled(affordable);
}

void GUIMineController::ShowPictures() const {
  const auto icon = SCRMineIconConfig::Instance()->GetIcon(_selectedType);
  _image->SetEnabled(icon != nullptr);
  if (icon) _image->picture = icon->texture;
  for (const auto* icons : {&_iconCurrectValue, &_iconNextLevelValue, &_iconsType})
    ShowOnly(*icons, _selectedType);
  for (const Ref<GUIMineTab>& tab : _tabs) tab->SetSelected(tab->Id() == _selectedType);
}

void GUIMineController::ShowLock(const MineShaft& mine) const {
  const bool isOpen = mine.Save().isOpen;
  _lockParent->SetActive(!isOpen);
  _buttons->SetActive(isOpen);
  _levelParent->SetActive(isOpen);
  if (isOpen) return;
  // The player is told the level's number on the map, which is looked up from the task id in the
  // mine's config.
  _needOpenLevel->text =
      FillIn(MANLocalizationManager::GetWord(kLocked),
             ConfigLoader::TaskRelations()->Task(mine.Config().openAfterLevel)->indexMapNumber);
}

void GUIMineController::ShowFilling(const MineShaft& mine, DateTime moment) const {
  const int ready = mine.CollectedAnTime(moment);
  _collectValue->SetNumber(ready);
  _itemSlider->SetFill(mine.OneItemSlider(moment));
  _globalSlider->SetFill(mine.GlobalSlider(moment));
  _currectTime->text = Duration(mine.SecondsUntilFull(moment));
  _btnAnimatorCollect->SetEnabled(ready != 0);
}

// The tint goes up before the request, and each outcome takes it down again: CollectTime on a
// reply, TimeError on a failure, and the catch block when the request itself throws.
void GUIMineController::CollectReward() {
  _tintLoad->SetActive(true);
  try {
    // By the time of the reply, the window may have been closed, or opened again on another mine.
    NetworkManager::Instance()->LoadTime(
        {this, [this, id = _selectedType](DateTime date) { CollectTime(id, date); }},
        {this, &GUIMineController::TimeError});
  } catch (const Failure& failure) {
    Log::Warning("{}", failure.what());
    TimeError();
  }
}

void GUIMineController::TimeError() {
  _notInternet->node->SetActive(true);
  _tintLoad->SetActive(false);
}

void GUIMineController::CollectTime(int id, DateTime date) {
  _tintLoad->SetActive(false);
  const MineShaft mine(id);
  // Computed for the date in the reply, so it can differ from the figure on show. At zero the
  // method stops with lastPickup unchanged, and the time gathered so far still counts.
  const int amount = mine.CollectedAnTime(date);
  if (amount == 0) return;

  Log::Info("Collect {}", amount);
  // With a bank of 50, collecting 50 is logged as full and 49 as mini.
  Report(mine, amount == mine.CurrectBank() ? "Full collect" : "Mini collect", "collect");
  // This must follow the calculation of the amount, which depends on the old pickup time, and
  // precede the marker updates below, which are to reflect the emptied mine.
  mine.Save().lastPickup = date;
  AddAndSaveValue(mine, amount);
  ++mine.Save().countGetMine;
  for (const Ref<GUIMineTab>& tab : _tabs) tab->MarkerUpdate();
  OnCollect();
  // The reply may arrive after the window has closed; the prize is paid all the same, and just the
  // burst is left out.
  if (IsRunning()) Replay(_collectEffect);
}

void GUIMineController::AddAndSaveValue(const MineShaft& mine, int value) {
  const std::optional<PrizeKind> kind = mine.Yield();
  if (!kind) return;
  // The prize is granted before any animation begins, so the delayed fly-in is merely for show.
  FlyIns flyIns = Grant(*kind, value);
  _rewardAnimation->Init(*kind, value);
  // The bar hosts the wait, since this window may close meanwhile.
  if (const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance()) bar->Start(FlyInLater(std::move(flyIns)));
}

void GUIMineController::UpgradeReward() {
  const MineShaft mine(_selectedType);
  const SCRMineConfig::UpgradeValue* step = mine.NextStep();
  if (!step) return;

  ProgressCokies::Shop& shop = ProgressCokies::shop();
  // With a price of 30 and 20 in hand, the shop opens for the missing 10 and this window closes
  // with nothing bought.
  if (shop.premMoney < step->price) {
    GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::Premium, step->price - shop.premMoney,
                                              SCRShopMagazine::eTypeShopBuy::Coins);
    return CloseWindow();
  }
  shop.AddPremMoney(-step->price, "upgrade mine", "");
  ++mine.Save().upgrade;
  // The label is the level as shown to the player: after the first step is bought, upgrade is 1
  // and the label is 2.
  Report(mine, "Upgrade", std::to_string(mine.Save().upgrade + 1));
  // Draws the new bank, the next price and whether it is affordable, all of which the purchase has
  // changed.
  OpenMineItem(_selectedType);
  Replay(_upgradeEffect);
}

}  // namespace karvoss
