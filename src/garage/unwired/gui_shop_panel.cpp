/*
 * Runs the shop window: it shows one page of goods at a time, keeps a quantity for each blueprint
 * and sells packs for premium money. Clicks wired in OnCreate lead either to IncreaseValue, which
 * redraws prices and amounts, or to Bought, which checks the money, grants the goods, takes the
 * payment and reports the sale. The price on show and the price charged both come from Cost.
 * Purchases collect in `_upList` until the window is closed, and closing plays an animation before
 * the node is switched off.
 */
#include "garage/shop/gui_shop_panel.h"

#include "audio/music_manager.h"
#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/remote/kv_prices.h"
#include "garage/cars.h"
#include "garage/shop/shop_goods.h"
#include "garage/unwired/gui_purchase_succesful.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using enum GUIShopPanel::eTypePanel;
using Self = GUIShopPanel;
using State = MANGameManager::eStates;

// Premium is left out: SetPanel can show that page, but OnCreate wires none of its buttons, and
// PackPrice and PackSize would take it for blueprints.
constexpr std::array kPagesOnSale{Coins, Fuel, Blueprints};

int PackPrice(Self::eTypePanel page, int index) {
  const char* key = page == Coins  ? KVPrices::COINSPACK
                    : page == Fuel ? KVPrices::FUELPACK
                                   : KVPrices::PARTSPACK;
  return KVPrices::GetBundleByKey(key).at(index)->prices.at(0).value;
}

int PackSize(Self::eTypePanel page, int index) {
  const auto packs = ConfigLoader::ShopConfig();
  return (page == Coins ? packs->coins : page == Fuel ? packs->fuel : packs->blueprint).at(index).count;
}

}  // namespace

KV_REGISTER(GUIShopPanel);

const GUIShopPanel::PanelType& GUIShopPanel::Page(eTypePanel page) const {
  return page == Coins ? coins : page == Premium ? prems : page == Fuel ? fuel : blueprints;
}

void GUIShopPanel::OnCreate() {
  closeButton->onClick += {this, &Self::CloseWindowsShop};
  closeButtonTab->onClick += {this, &Self::CloseWindowsShop};
  for (const eTypePanel page : kPagesOnSale) {
    for (int i = 0; i < std::ssize(Page(page).buyButton); ++i) {
      // `page` and `i` are captured by value, because the click comes after the loop has ended.
      Page(page).buyButton[i]->onClick += {this, [this, page, i] { Bought(page, i); }};
    }
  }
  for (int i = 0; i < std::ssize(decs); ++i) {
    decs[i].minus->onClick += {this, [this, i] { IncreaseValue(-1, i); }};
    decs[i].plus->onClick += {this, [this, i] { IncreaseValue(1, i); }};
  }
}

void GUIShopPanel::OnEnable() {
  ResetQuantities();
  AddBackAction({this, &Self::CloseWindowsShop});
  MusicManager::SetWindowOpenShop();
}

void GUIShopPanel::OnDisable() {
  RemoveBackAction({this, &Self::CloseWindowsShop});
  MusicManager::SetWindowOpenShop();
}

void GUIShopPanel::OnFrame() { TimeFuelRefill->text = MinutesAndSeconds(GlobalGame::Instance()->TimeLeft()); }

void GUIShopPanel::SetActive(bool active) {
  // A repeated call must not change the game's state a second time.
  if (node->IsActive() == active) return;
  node->SetActive(active);
  // During a briefing the game's state is left alone, both when the shop opens and when it closes.
  if (MANGameManager::CurrentState() == State::BriefGame) return;
  active ? MANGameManager::StateChange(State::Shop) : MANGameManager::ToPrevState();
}

void GUIShopPanel::SetPanel(eTypePanel panel, std::string_view typeBluePrint) {
  SetActive(true);
  for (const eTypePanel page : {Coins, Premium, Fuel, Blueprints}) SetShown(Page(page).go, page == panel);
  if (panel != Blueprints) return;
  ShowBlueprintsHeld();
  for (size_t i = 0; i < kCarStats.size(); ++i) {
    // The caller may name a blueprint by either of the stat's two names. Text that matches neither
    // leaves every mark off.
    blueprints.Selected.at(i)->SetActive(typeBluePrint == kCarStats[i].key ||
                                         typeBluePrint == kCarStats[i].rewardKind);
  }
}

void GUIShopPanel::ShowBlueprintsHeld() const {
  for (size_t i = 0; i < kCarStats.size(); ++i) blueprints.Value.at(i)->SetNumber(kCarStats[i].Blueprints());
}

int GUIShopPanel::Quantity(eTypePanel page, int index) const {
  // Blueprint button `index` goes with `decs[index]` and `kCarStats[index]`, so all three need the
  // same order. With a count of 3 and a pack price of 5, Cost gives 15; a coin or fuel pack counts
  // once.
  return page == Blueprints ? decs.at(index).count : 1;
}
int GUIShopPanel::Cost(eTypePanel page, int index) const {
  return Quantity(page, index) * PackPrice(page, index);
}

void GUIShopPanel::UpdateSettings() const {
  for (const eTypePanel page : kPagesOnSale) {
    for (int i = 0; i < std::ssize(Page(page).buyButton); ++i) {
      Page(page).priceCount.at(i)->SetNumber(Cost(page, i));
      Page(page).getCount.at(i)->text = fmt::format("+ {}", Quantity(page, i) * PackSize(page, i));
    }
  }
}

void GUIShopPanel::IncreaseValue(int value, int index) {
  // Never below 1: at a count of 1, a tap on minus gives max(1, 0) = 1. There is no upper limit
  // here.
  decs.at(index).count = std::max(1, decs.at(index).count + value);
  UpdateSettings();
}

void GUIShopPanel::ResetQuantities() {
  for (ButtonsIncDec& quantity : decs) quantity.count = 1;
  UpdateSettings();
}

void GUIShopPanel::Bought(eTypePanel type, int index) {
  const int cost = Cost(type, index);
  if (ProgressCokies::shop().premMoney < cost) {
    // The quantities fall back to 1 and the prices are redrawn, so a blueprint order that was too
    // dear has to be built up again.
    ResetQuantities();
    MusicManager::SetButtonMusic();
    const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
    // Where there is no upper panel to offer coins, `noMoney` tells the listeners instead.
    return bar ? bar->CoinsWindow->SetActive(true) : noMoney();
  }
  MusicManager::OnBayShop();
  const int amount = Grant(type, index);
  ProgressCokies::shop().AddPremMoney(-cost, "Buy item " + EnumName(type), ShopGoods::kPlace);
  _upList.push_back({type, amount});
  // Listeners get the whole list since the window was last closed, not just this purchase.
  AnimationPlayDelegate(_upList);
  succesfullWindow->Show(type, index, amount);
  SomethingBought();
}

int GUIShopPanel::Grant(eTypePanel type, int index) {
  using Item = ShopGoods::Item;
  const Item item = type == Coins ? Item::Coins : type == Fuel ? Item::Fuel : kCarStats.at(index).item;
  const int amount = type == Blueprints ? Quantity(type, index) : PackSize(type, index);
  ShopGoods::Grant({.TypeAndValue = {{.type = item, .value = amount}}}, ShopGoods::Source::Card);
  if (type == Blueprints) {
    ShowBlueprintsHeld();
    Start(UpBuyBluePrint(ArrAnimationBuyBP.at(index)));
  }
  return amount;
}

Routine GUIShopPanel::UpBuyBluePrint(Ref<Animator> animation) {
  SetShown(animation, true);
  co_await Seconds(animation->StateLength());
  SetShown(animation, false);
}

void GUIShopPanel::CloseWindowsShop() {
  // Further taps while the closing animation runs are ignored, so `onClose` is not raised again
  // for them.
  if (closing_.IsRunning()) return;
  RemoveBackAction({this, &Self::CloseWindowsShop});
  _upList.clear();
  closing_ = Start(CloseWindow());
  onClose();
}

// In real time, since a mission's briefing stops the game's.
Routine GUIShopPanel::CloseWindow() {
  // The node's own animator stands in when no separate one is set.
  const Ref<Animator> animator = animatorClose ? animatorClose : node->Get<Animator>();
  animator->SetTrigger("Close");
  co_await RealSeconds(animator->StateLength());
  SetActive(false);
}

}  // namespace karvoss
