// The shop screen's tabs and cards. Its purchases are in shop_purchases.cpp.
#include "garage/shop/gui_shop_magazine.h"

#include <ranges>

#include "audio/music_manager.h"
#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/save/game_mission.h"
#include "core/save/progress_game.h"
#include "garage/shop/cards/gui_slot_magazine.h"
#include "garage/shop/megapacks/gui_shop_megapack.h"
#include "garage/shop/scr_show_megapacks.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_scroll_view.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

using enum SCRShopMagazine::eTypePurchases;

// These are added behind whatever cards `slots` already holds, and an offer beyond the last slot
// gets no card.
constexpr int kCopiedCards = 7;

bool StateCrossmenu() {
  using enum MANGameManager::eStates;
  const auto state = MANGameManager::CurrentState();
  return state == CrossMenu || state == Garage || state == Map || state == Saloon;
}

// The player has now seen what the top bar's marker was for.
void MarkMegapacksSeen() {
  const auto packs = ConfigLoader::ShowMegapacksLevels();
  // Due packs are opened first, because SetValues marks a newly opened pack as unseen; opened
  // after the loop, it would stay unseen while the player is looking at it.
  packs->SetValues();
  auto& progress = ProgressCokies::progressGame();
  for (size_t pack = 0; pack < progress.ActiveMegapacks.size(); ++pack) {
    if (progress.ActiveMegapacks[pack]) progress.showTapMegapack.at(pack) = true;
  }
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  // All active packs have just been marked as seen, so the marker now stays only for an unbought
  // pack that closes within the hour.
  if (bar && !packs->GetActiveUpperMarkerLastHource()) bar->SetSpecialButton(false);
}

}  // namespace

KV_REGISTER(GUIShopMagazine);

bool GUIShopMagazine::Active() const { return node->IsActive(); }
void GUIShopMagazine::SetActive(bool active) { node->SetActive(active); }

void GUIShopMagazine::OnCreate() {
  // The slots must be complete before the loop below, which ties each card's click to its position
  // in the list.
  for (int i = 0; i < kCopiedCards; ++i) slots.push_back(Instantiate(prototype, prototype->node->Parent()));
  SetShown(prototype, false);
  for (int i = 0; i < std::ssize(typeButton); ++i)
    typeButton[i].btnType->onClick += {this, [this, i] { SetTypePanel(i); }};
  for (int i = 0; i < std::ssize(slots); ++i)
    slots[i]->buyProduct->onClick += {this, [this, i] { ClickHadler(i); }};
  BestOfferWindow->buyProduct->onClick += {this, &GUIShopMagazine::BuyBestOffer};
  loginButton->onClick += {this, &GUIShopMagazine::CheckLogin};
  // This also sets ActiveBuyWindow, which ShowOffer and OfferOnSlot dereference without a check.
  SetTypePanel(0);
}

void GUIShopMagazine::CheckLogin() {
  // Removing the earlier subscription keeps repeated presses from piling up handlers. Subscribing
  // comes before Connect, so that an answer that arrives at once is heard too.
  GameWrapper::onPlayerStateChanged.RemoveOwnedBy(this);
  GameWrapper::onPlayerStateChanged += {this, &GUIShopMagazine::PlayerStateChange};
  if (!GameWrapper::isLoggedIn()) GameWrapper::Connect();
}

void GUIShopMagazine::PlayerStateChange(bool /*signedIn*/) {
  GameWrapper::onPlayerStateChanged.RemoveOwnedBy(this);
  if (ActiveBuyWindow) SetPanel(ActiveBuyWindow->typeBuy);
}

void GUIShopMagazine::OnEnable() {
  if (const auto bar = GUIUpperPanel::Instance()) AddBackAction({bar, &GUIUpperPanel::ClickBackShop});
  MusicManager::SetShopMusic();
  // ShowTab switches the tab's marker along with its button, and UpdateBuyPanel acts only on a
  // marker that is showing. It must therefore run after this, or a marker without open offers
  // would stay lit.
  ShowTab(CarsBluePrints, StateCrossmenu());
  DisableFuel();
  UpdateBuyPanel();
  SetShown(Tab(eTypePurchases::MegaPack).IcoMegaPack, !GlobalGame::Instance()->isNBO);
}

void GUIShopMagazine::OnDisable() {
  DestroyBackClick();
  // Raised on disabling and not in CloseShop, so listeners also hear of a close made through
  // SetActive(false).
  OnClose();
}

void GUIShopMagazine::DestroyBackClick() const {
  if (const auto bar = GUIUpperPanel::Instance()) RemoveBackAction({bar, &GUIUpperPanel::ClickBackShop});
}

const GUIShopMagazine::ShopTypeButton& GUIShopMagazine::Tab(eTypePurchases type) const {
  // `type` must have an entry in typeButton, as the search result is dereferenced directly.
  return *FindBy(typeButton, &ShopTypeButton::typePanel, type);
}

void GUIShopMagazine::ShowTab(eTypePurchases type, bool shown) const {
  SetShown({Tab(type).btnType, Tab(type).IcoMegaPack}, shown);
}

void GUIShopMagazine::DisableFuel() const {
  // This only hides the tab; with finite fuel it is left as it was.
  if (ProgressCokies::progressGame().InfinityFuel) ShowTab(Fuel, false);
}

bool GUIShopMagazine::UpdateBuyPanel() const {
  const int offers = static_cast<int>(Found(ConfigLoader::NewShop()->Group(CarsBluePrints))->values.size());
  const Ref<Node> marker = Tab(CarsBluePrints).IcoMegaPack;
  // An offer's position in the group doubles as the index that IsCarOpen takes. A marker that is
  // already hidden ends the check early, so true means that this very call took it off.
  if (!marker->IsActive() || std::ranges::any_of(std::views::iota(0, offers), ShopGoods::IsCarOpen))
    return false;
  marker->SetActive(false);
  return true;
}

void GUIShopMagazine::SetTypePanel(int index) {
  SetActive(true);
  for (int i = 0; i < std::ssize(typeButton); ++i)
    SetShown({typeButton[i].ArrowClick, typeButton[i].NameItems}, i == index);
  // SetPanel passes the number of the enum value as `index`, so typeButton must be listed in the
  // enum's order for the right tab to open.
  const eTypePurchases type = typeButton.at(index).typePanel;
  noConnectionWindow->SetActive(false);
  // Every tab's goods are local, so none is ever drawn without its connection.
  InitShopProduct(type, false);
  ShowBestOffer(type);
}

void GUIShopMagazine::InitShopProduct(eTypePurchases type, bool noConnection) {
  // A purchase's flash must not land on another tab's goods.
  if (ActiveBuyWindow && ActiveBuyWindow->typeBuy != type) {
    for (const auto& card : node->GetAllInChildren<GUISlotMagazine>()) card->effect->SetActive(false);
  }
  // The check above needs the previous group and the drawing below reads the new one through this
  // pointer, so the assignment has to stay between them.
  ActiveBuyWindow = &*Found(ConfigLoader::NewShop()->Group(type));
  const bool isMegapacks = type == eTypePurchases::MegaPack;
  ShopLayout->SetActive(!isMegapacks && !noConnection);
  if (noConnection) return SetShown(MegaPack, false);
  isMegapacks ? ShowMegapacks() : ShowOffers();
}

void GUIShopMagazine::ShowMegapacks() {
  MarkMegapacksSeen();
  MegaPack->Init(ActiveBuyWindow->values);
}

void GUIShopMagazine::ShowOffers() const {
  SetShown(MegaPack, false);
  for (int slot = 0; slot < std::ssize(slots); ++slot) ShowOffer(slot);
  GoToSelectedItem(false, 0);
}

int GUIShopMagazine::OfferOnSlot(int slot) const {
  // The fuel tab gives its first card to the tank. There slot 0 yields -1 and slot 3 shows offer
  // 2, while on any other tab slot 3 shows offer 3.
  return ActiveBuyWindow->typeBuy == Fuel ? slot - 1 : slot;
}

void GUIShopMagazine::ShowOffer(int slot) const {
  const Ref<GUISlotMagazine> card = slots[slot];
  const auto& [group, offers] = *ActiveBuyWindow;
  const int index = OfferOnSlot(slot);
  // The range check comes first, since the later conditions use `index` to reach into the offers.
  // The tank's -1 fails it, which is why `index < 0` is tested separately below. With 4 fuel
  // offers, slot 4 shows offer 3 and slot 5 is hidden.
  const bool isOnOffer = index >= 0 && index < std::ssize(offers) && ShopGoods::IsOfUse(offers[index]) &&
                         (group != CarsBluePrints || ShopGoods::IsCarOpen(index));
  card->Selector->SetActive(false);
  SetShown(card, isOnOffer || index < 0);
  if (index < 0) card->InitFuel();
  if (isOnOffer) card->InitCard(group, offers[index], index);
}

void GUIShopMagazine::ShowBestOffer(eTypePurchases tab) {
  // GetBestOffer never files an offer under CarsBluePrints, so that tab borrows the premium-money
  // offer of the day.
  const eTypePurchases category = tab == CarsBluePrints ? Prem : tab;
  ActiveBestOfferWindow =
      ConfigLoader::NewShop()->GetBestOffer(ProgressCokies::gamesMission().gameDays, category);
  // The day alone picks the candidate. One that is of no use is dropped without a substitute, and
  // the window stays hidden.
  if (ActiveBestOfferWindow && !ShopGoods::IsOfUse(*ActiveBestOfferWindow)) ActiveBestOfferWindow = nullptr;
  SetShown(BestOfferWindow, ActiveBestOfferWindow != nullptr);
  if (ActiveBestOfferWindow) BestOfferWindow->InitBestOffer(category, *ActiveBestOfferWindow);
}

void GUIShopMagazine::GoToSelectedItem(bool megapack, float value) const {
  (megapack ? _scrollMegapacks : _scrollItems)->SetHorizontalPosition(value);
}

void GUIShopMagazine::SetIndexCards(int index) {
  if (index >= std::ssize(slots)) return;
  for (int i = 0; i < std::ssize(slots); ++i) slots[i]->Selector->SetActive(i == index);
  if (index < 0) return;
  // Only the cards on show count, so the tab must be drawn before this is called. The division is
  // in floating point: 7 visible cards make 3.5, not 3.
  const float half =
      std::ranges::count_if(slots, [](const auto& card) { return card->node->IsActive(); }) / 2.f;
  // Cards are taken two at a time, so indexes 4 and 5 both give 2 and scroll to the same place.
  const int pair = index / 2;
  GoToSelectedItem(false, InverseLerp(half, 0, pair));
  Start(CheckOnTouch(false));
}

void GUIShopMagazine::SetIndexMegaCards(int index) {
  if (index >= std::ssize(MegaPack->megapacks)) return;
  MegaPack->Highlight(index);
  // CheckOnTouch calls back with -1; returning here keeps that call from scrolling and from
  // starting another wait.
  if (index < 0) return;
  GoToSelectedItem(true, 0);
  Start(CheckOnTouch(true));
}

Routine GUIShopMagazine::CheckOnTouch(bool isMegapack) {
  // The wait does not remember which card started it: the touch clears whatever is highlighted by
  // then.
  co_await Until([] { return Input::PointerHeld(); });
  isMegapack ? SetIndexMegaCards(-1) : SetIndexCards(-1);
}

}  // namespace karvoss
