/*
 * Offers a stat's next level and sends the player to whatever is short. SetBuyWindow compares what
 * is owned with the price, sets up the cost lines and keeps the stat, price and part count. The
 * button handlers read these later, so it must run before a press. The purchase itself is left to
 * the listeners of OnBuy.
 */
#include "garage/widgets/gui_garage_buy_panel_new.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "garage/model/gui_garage_model.h"
#include "hub/logic_cross_menu.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Self = GUIGarageBuyPanelNew;
using Item = SCRShopMagazine::eTypeShopBuy;
using Page = GUIShopPanel::eTypePanel;

// Before that the map allows no replays.
constexpr int kWinsBeforeSearch = 5;
constexpr float kDimmed = 0.5f;

}  // namespace

KV_REGISTER(GUIGarageBuyPanelNew);

void GUIGarageBuyPanelNew::OnCreate() {
  for (const Ref<UiButton>& close : {_closeBtn, _closeTapBtn}) {
    if (close) close->onClick += {this, &Self::Close};
  }
  _buyUpgrade->onClick += {this, &Self::OnUpgrade};
  _findBluePrint->onClick += {this, &Self::FindParts};
  _coins.buy->onClick += {this, [this] { OpenShop(Item::Coins); }};
  _prem.buy->onClick += {this, [this] { OpenShop(Item::Prem); }};
  // Reads stat_ at the time of the press, as no stat is set yet when the handler is added.
  _parts.buy->onClick += {this, [this] { OpenShop(stat_->item); }};
}

void GUIGarageBuyPanelNew::OnEnable() {
  if (_closeBtn) AddBackAction({this, &Self::Close});
}

void GUIGarageBuyPanelNew::OnDisable() {
  RemoveBackAction({this, &Self::Close});
  // Raised here and not in Close, so that listeners also hear of it when the panel is hidden in
  // another way.
  onClose();
}

void GUIGarageBuyPanelNew::Cost::Show(std::string text, bool isShort, Color shortColor) const {
  price->text = std::move(text);
  price->color = isShort ? shortColor : color;
  // The line can be pressed only while something is short; a cost that is covered needs no way to
  // the shop.
  buy->SetEnabled(isShort);
  for (const Ref<Node>& mark : shortage) mark->SetActive(isShort);
}

void GUIGarageBuyPanelNew::SetBuyWindow(const std::string& name, int countParts, const StepPrice& price,
                                        float needTime, int currentMoney) {
  stat_ = CarStat::Find(name);
  price_ = price;
  _currentParts = countParts;
  ShowOnlyKey(_iconParts, name);
  _level->text = MANLocalizationManager::GetWord(name);
  _timer->text = FormatWait(needTime);

  // Owning exactly the number needed is enough: 7 of 10 is short, 10 of 10 is not.
  const bool lacksParts = countParts < price.blueprints;
  _parts.Show(FormatShare(countParts, price.blueprints), lacksParts, _noColor);
  SetShown(_findBluePrint, lacksParts && ProgressCokies::levels().CountWonLevels() >= kWinsBeforeSearch);

  const bool lacksMoney = currentMoney < price.money;
  SetShown(_coins.buy, price.IsInCoins());
  SetShown(_prem.buy, !price.IsInCoins());
  // One step is paid in one currency, so just one of the two money lines is shown and filled in.
  const Cost& money = price.IsInCoins() ? _coins : _prem;
  // With 500 owned, a price of 800 reads "500/800"; once it is covered, just "800".
  money.Show(lacksMoney ? FormatShare(currentMoney, price.money) : std::to_string(price.money), lacksMoney,
             _noColor);

  const bool canBuy = !lacksParts && !lacksMoney;
  _buyUpgrade->interactable = canBuy;
  SetAnimated(_animationUpgrade, canBuy);
  _alpha->alpha = canBuy ? 1 : kDimmed;
  node->SetActive(true);
}

void GUIGarageBuyPanelNew::OnUpgrade() const {
  // The needed count goes before the owned one. Both are ints, so a swap would still compile.
  OnBuy(price_.blueprints, _currentParts, price_.money, stat_->key, price_.currency);
}

void GUIGarageBuyPanelNew::OpenShop(Item type) const {
  MusicManager::SetButtonMusic();
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  if (type == Item::Coins) return bar->OpenWindowShop(Page::Coins, 0, Item::Coins);
  if (type == Item::Prem) return bar->OpenWindowShop(Page::Premium, 0, Item::Coins);
  bar->OpenWindowShop(Page::Blueprints, 1, type);
}

void GUIGarageBuyPanelNew::FindParts() const {
  // Missions that can give the part go first; the shop is opened only when none has it as its next
  // reward.
  if (IsFindBluePrintInReward(stat_->rewardKind)) return ShowMissionsWithBlueprints(*stat_);
  GUIUpperPanel::Instance()->OpenWindowShop(Page::Blueprints, 1, stat_->item);
}

bool GUIGarageBuyPanelNew::IsFindBluePrintInReward(std::string_view find) {
  const LevelType mode = ProgressCokies::progressGame().PlayGamePlus ? LevelType::newGame : LevelType::normal;
  return std::ranges::any_of(
      ConfigLoader::GetConfigs(mode)->tasks, [find](const SCRTasksRelations::TaskItem& task) {
        const auto record = ProgressCokies::levelSave().GetLevelByID(task.id);
        if (!record || !(record->isOpen || record->won || record->activatedLevel)) return false;
        // The number of wins so far is also the index of the next reward: after 2 wins it is
        // rewards[2]. A mission that has given out its whole list has none left.
        const int next = record->countWon;
        return next <= ProgressCokies::Levels::kLastBoxStep && next < std::ssize(task.rewards) &&
               task.rewards[next].TypeReward == find;
      });
}

void ShowMissionsWithBlueprints(const CarStat& stat) {
  const int car = GUIGarageModel::currentCar;
  // A car that is only being looked at in the garage must not become the chosen one.
  if (SavedCar(car).bought) ProgressCokies::progressGame().choosenCar = car;
  // Set before the scene is asked for, so that the key is in place when the map loads.
  LogicCrossMenu::MapLoadBlFind = stat.key;
  MANGameManager::StateChange(MANGameManager::eStates::Map, true);
  MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, true);
}

}  // namespace karvoss
