// The top bar's counters and buttons. Its shop is in top_bar_shop.cpp and its intros in top_bar_intros.cpp.
#include "hub/top_bar/gui_upper_panel.h"

#include "core/app/global_game.h"
#include "core/config/config_loader.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "garage/extras/gui_achtung_window.h"
#include "garage/shop/gui_shop_magazine.h"
#include "garage/shop/scr_show_megapacks.h"
#include "hub/map/gui_game_plus_window.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/search.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Goods = GUIShopPanel::eTypePanel;
using Tab = SCRShopMagazine::eTypePurchases;

// The place of the fuel's plus sign in PlusObjects.
constexpr size_t kFuelPlus = 2;
constexpr float kCountingTime = 0.7f;

bool HasEndlessFuel() { return ProgressCokies::progressGame().InfinityFuel; }

int AmountOf(Goods goods) {
  const ProgressCokies::Shop& shop = ProgressCokies::shop();
  switch (goods) {
    case Goods::Coins: return shop.money;
    case Goods::Premium: return shop.premMoney;
    case Goods::Fuel: return ProgressCokies::progressGame().countFuel;
    case Goods::BlDamege: return shop.bluePrintDamage;
    case Goods::BlArror: return shop.bluePrintArmor;
    case Goods::BlEngine: return shop.bluePrintSpeed;
    case Goods::BlFuel: return shop.bluePrintFuel;
    default: return 0;
  }
}

// Closes in on the saved amount, quickly at first. It follows the save, so a second change cannot leave a
// stale number.
Routine SetNumberTexts(Ref<UiText> label, Goods goods, int shown) {
  // Each step starts from the number shown last, not from the first one. From 100 towards 200, a
  // frame at 0.35 seconds shows 150 and the next at 0.7 shows 200. The clamp makes the last step
  // land exactly on the saved amount, and unscaled time keeps the count independent of the game's
  // time scale.
  for (float elapsed = 0; elapsed < kCountingTime;) {
    co_await EndOfFrame();
    elapsed += Time::UnscaledDelta();
    shown = TruncateToInt(std::lerp<double>(shown, AmountOf(goods), Clamp01(elapsed / kCountingTime)));
    label->SetNumber(shown);
  }
}

}  // namespace

KV_REGISTER(GUIUpperPanel);

Ref<GUIUpperPanel> GUIUpperPanel::Instance() { return SceneInstance<GUIUpperPanel>(); }

void GUIUpperPanel::OnCreate() {
  // Several touches at once stay disabled for as long as the bar exists; OnDestroy allows them
  // again.
  Input::SetMultiTouch(false);
  _newShopPanel->OnBuyProduct += {this, &GUIUpperPanel::UpdatePanel};
  const std::pair<Ref<UiButton>, Tab> tabs[] = {{_coinsButton, Tab::Coins},
                                                {_premButton, Tab::Prem},
                                                {_fuelButton, Tab::Fuel},
                                                {_bluePrintsButton, Tab::BluePrint},
                                                {_specialShop, Tab::MegaPack}};
  for (const auto& [button, tab] : tabs) button->onClick += {this, [this, tab] { ClickTab(tab); }};
  _btnGarage->onClick += {this, &GUIUpperPanel::ClickGarage};
  backShopButton->onClick += {this, &GUIUpperPanel::ClickBackShop};
  UpdatePanel();
}

void GUIUpperPanel::OnStart() {
  if (OpenInAwake != Goods::None) Start(OpenRequestedPage());
  RefreshFuelButton();
}

void GUIUpperPanel::OnDestroy() { Input::SetMultiTouch(true); }

void GUIUpperPanel::OnFrame() {
  const auto isShown = [](const Counter& counter, int shown) { return AmountOf(counter.type) == shown; };
  // Catches amounts that were changed in the save without a call to UpdatePanel, by comparing them
  // with those drawn last.
  if (!std::ranges::equal(counters, shownAmounts_, isShown)) UpdatePanel();
  // The button should be the opposite of endless fuel, so equal values mean that it is out of
  // date. During a block it is off in any case, and without the first check it would be refreshed
  // every frame.
  if (!_blockTutorial && _fuelButton->interactable == HasEndlessFuel()) RefreshFuelButton();
  _fuelImage->SetFill(GlobalGame::Instance()->ProggressFill());
}

void GUIUpperPanel::RefreshFuelButton() {
  _fuelButton->interactable = !HasEndlessFuel() && !_blockTutorial;
  // The first plus sign tells whether the signs are shown at all. The fuel's own cannot tell,
  // since endless fuel hides it too.
  PlusObjects.at(kFuelPlus)->SetActive(!HasEndlessFuel() && PlusObjects.front()->IsActive());
}

// Also records what it draws in shownAmounts_, against which OnFrame compares the save.
void GUIUpperPanel::UpdatePanel() {
  shownAmounts_.clear();
  for (const Counter& counter : counters) {
    shownAmounts_.push_back(AmountOf(counter.type));
    counter.text->SetNumber(shownAmounts_.back());
    if (counter.type == Goods::Fuel) counter.text->node->SetActive(!HasEndlessFuel());
  }
  _fuelInfinity->SetActive(HasEndlessFuel());
  // Every redraw decides anew about the special shop's button and so overrides an earlier
  // SetSpecialButton.
  SetSpecialButton(ConfigLoader::ShowMegapacksLevels()->GetActiveUpperMarker());
}

void GUIUpperPanel::_shopPanelAnimationUpPlay(const std::vector<GUIShopPanel::UpAnimation>& granted) {
  // Comes before the animations: it records the new amounts, so OnFrame sees no difference and
  // does not write over the numbers while they count.
  UpdatePanel();
  for (const GUIShopPanel::UpAnimation& amount : granted) PlayChange(amount, true);
}

void GUIUpperPanel::_shopPanelAnimationDownPlay(const std::vector<GUIShopPanel::UpAnimation>& spent) {
  UpdatePanel();
  for (const GUIShopPanel::UpAnimation& amount : spent) PlayChange(amount, false);
}

// Plays the counter's trigger and lets its number run from the old amount to the new one. Goods
// without a counter on this bar are passed over.
void GUIUpperPanel::PlayChange(const GUIShopPanel::UpAnimation& amount, bool granted) {
  const auto counter = FindBy(counters, &Counter::type, amount.type);
  if (!counter) return;
  counter->animation->SetTrigger(granted ? "AddValue" : "MinusValue");
  // Spent premium money gets only the trigger; its number already stands at the new amount.
  if (amount.type == Goods::Premium && !granted) return;
  // The save already holds the result, so the old amount is worked out backwards. With 150 saved
  // after a grant of 50 the count starts at 100; with 100 saved after spending 50 it starts at
  // 150.
  const int before = AmountOf(amount.type) + (granted ? -amount.count : amount.count);
  counter->text->SetNumber(before);
  Start(SetNumberTexts(counter->text, amount.type, before));
}

void GUIUpperPanel::ChangeTypePanel(eTypePanel panel) {
  for (int i = 0; i < std::ssize(titles); ++i) titles[i]->SetActive(i == static_cast<int>(panel));
  // A shop page that waits to open by itself goes before any intro.
  if (panel == eTypePanel::Crossmenu && OpenInAwake == Goods::None) ShowIntro();
  typePanel = panel;
  // The saloon and the map offer the way back only while TapTutorial is not set; the garage offers
  // it regardless.
  const bool leadsHome = panel == eTypePanel::Saloon || panel == eTypePanel::Map;
  backButton->node->SetActive(panel == eTypePanel::Garage ||
                              (leadsHome && !ProgressCokies::progressGame().TapTutorial));
  backShopButton->node->SetActive(panel == eTypePanel::Shop);
  settingsButton->node->SetActive(panel == eTypePanel::Crossmenu);
}

void GUIUpperPanel::SetGarageView(bool show, bool up) {
  _btnGarage->node->SetActive(show);
  _garageUpgrade->SetActive(up);
}

// The coins button answers for the group. The fuel button could not, as endless fuel switches it
// off by itself.
bool GUIUpperPanel::ButtonsInteractable() const { return _coinsButton->interactable; }

void GUIUpperPanel::SetButtonsInteractable(bool interactable) {
  for (const Ref<UiButton>& button : {_specialShop, _bluePrintsButton, _premButton, _coinsButton})
    button->interactable = interactable;
  // The fuel button is left out of the loop and follows this flag instead, so lifting the block
  // does not enable it while fuel is endless.
  _blockTutorial = !interactable;
  RefreshFuelButton();
}

void GUIUpperPanel::SetActivePlus(bool active) {
  for (const Ref<Node>& plus : PlusObjects) plus->SetActive(active);
  // The loop has also shown the fuel's plus sign, which must go again if fuel is endless.
  RefreshFuelButton();
}

void GUIUpperPanel::SetSpecialButton(bool shown) { _specialShop->node->SetActive(shown); }

void GUIUpperPanel::SetButtonBluePrint(bool shown) { _bluePrintsButton->node->SetActive(shown); }

void GUIUpperPanel::DisableButton() {
  backButton->node->SetActive(false);
  backShopButton->node->SetActive(false);
}

}  // namespace karvoss
