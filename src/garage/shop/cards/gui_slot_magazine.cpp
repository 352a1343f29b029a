/*
 * Fills one shop card, either with an offer or with the state of the player's fuel. Each Init
 * method goes through Clear, which hides what an earlier use left behind, and then turns on what
 * the new content needs. Two flags tell OnFrame what to keep up to date: the fuel, or the time
 * left of double coins. While double coins run, the card cannot be bought.
 */
#include "garage/shop/cards/gui_slot_magazine.h"

#include "core/app/global_game.h"
#include "core/helpers/find.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "garage/shop/shop_goods.h"
#include "garage/widgets/showing.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Item = SCRShopMagazine::eTypeShopBuy;

constexpr float kDimmed = 0.5f;
constexpr float kSecondsPerHour = 3600;
const CodeText kRemoveAds{"Remove ads!"};

// Hides every object in the list, then shows one of the group. An index past the end shows the
// group's last, so 5 among three objects gives the third; a negative index or an empty group shows
// none.
void ShowOneOfGroup(const std::vector<GUISlotMagazine::ObjectStruct>& objects,
                    SCRShopMagazine::eTypePurchases group, int index) {
  for (const auto& object : objects) object.go->SetActive(false);
  const auto ofGroup = FindAllBy(objects, &GUISlotMagazine::ObjectStruct::type, group);
  if (index >= 0 && !ofGroup.empty())
    ofGroup[std::min<size_t>(index, ofGroup.size() - 1)]->go->SetActive(true);
}

float DoubleCoinsLeft() { return SecondsUntil(ProgressCokies::progressGame().doubleCoins); }

}  // namespace

KV_REGISTER(GUISlotMagazine);

void GUISlotMagazine::Clear(eTypePurchases type, int picture) {
  // Without this a reused card would go on being refreshed by OnFrame as what it was before.
  isMyFuel = _isMultiCoins = false;
  ShowOneOfGroup(SlotCardOfferArrea, type, 0);
  ShowOneOfGroup(SlotCard, type, picture);
  for (const ObjectIcoStruct& icon : SlotTypeCard) SetShown({icon.go, icon.value}, false);
  SetShown({ParentFuelGo, InfinityFuel, timerMulti, buyProduct}, false);
}

void GUISlotMagazine::ShowOffer(eTypePurchases type, const Offer& offer, int picture) {
  Clear(type, picture);
  for (const SCRShopMagazine::ValuesShop& item : offer.TypeAndValue) ShowItem(item, type);
  // Premium money has no price, and nothing to press.
  SetShown(buyProduct, type != eTypePurchases::Prem);
  SetBuyable(true);
  PriceTxt->SetNumber(offer.Price);
}

void GUISlotMagazine::ShowItem(const SCRShopMagazine::ValuesShop& item, eTypePurchases type) const {
  const auto icon = FindBy(SlotTypeCard, &ObjectIcoStruct::type, item.type);
  // Multiplied coins have no icon with an amount here; InitCard shows them as a timer instead.
  if (!icon || item.type == Item::MultipleCoins) return;
  const bool isEndless = item.type == Item::Fuel && item.value == ShopGoods::kEndlessFuel;
  SetShown(icon->go, item.type != Item::SkipAds);
  SetShown(icon->value, !isEndless);
  if (isEndless) InfinityFuel->SetActive(true);

  if (item.type == Item::SkipAds) {
    icon->value->text = MANLocalizationManager::GetWord(kRemoveAds);
  } else if (type != eTypePurchases::CarsBluePrints) {
    icon->value->SetNumber(item.value);
  }
}

void GUISlotMagazine::InitCard(eTypePurchases type, const Offer& configValue, int index) {
  ShowOffer(type, configValue, index);
  // An offer needs at least one item, as `at` throws on an empty list.
  const SCRShopMagazine::ValuesShop& first = configValue.TypeAndValue.at(0);
  if (first.type != Item::MultipleCoins) return;

  // Kept in hours, because it is also the text shown when nothing is running: 2 days give 48 and
  // "48:00:00".
  startMultiTime = first.days * 24;
  timerMulti->SetActive(true);
  timerDoubleCoins->text = FormatWait(startMultiTime * kSecondsPerHour);
  // If double coins already run, this locks the button and sets the flag that keeps the countdown
  // going.
  if (DoubleCoinsLeft() > 0) RefreshDoubleCoins();
}

void GUISlotMagazine::InitBestOffer(eTypePurchases type, const Offer& configValue) {
  ShowOffer(type, configValue, std::max(0, configValue.TypeAndValue.at(0).indexShowProp));
}

void GUISlotMagazine::InitFuel() {
  // The picture index of -1 leaves the group's pictures hidden.
  Clear(eTypePurchases::Fuel, -1);
  isMyFuel = true;
  ParentFuelGo->SetActive(true);
  RefreshFuel();
}

void GUISlotMagazine::SetBuyable(bool buyable) const {
  buyProduct->interactable = buyable;
  buttonCanvasGroup->alpha = buyable ? 1 : kDimmed;
  SetAnimated(buttonAnimator, buyable);
}

void GUISlotMagazine::OnFrame() {
  if (isMyFuel) RefreshFuel();
  if (_isMultiCoins) RefreshDoubleCoins();
}

void GUISlotMagazine::RefreshFuel() const {
  const auto& progress = ProgressCokies::progressGame();
  const Ref<GlobalGame> game = GlobalGame::Instance();
  if (const auto icon = FindBy(SlotTypeCard, &ObjectIcoStruct::type, Item::Fuel)) {
    icon->go->SetActive(true);
    icon->value->text = FormatShare(progress.CountFuel(), TruncateToInt(game->maxCapacity));
    SetShown(icon->value, !progress.InfinityFuel);
  }
  // Endless fuel counts as full whatever the amount, which hides the timer and stops the
  // animation.
  const bool isFull = progress.InfinityFuel || progress.CountFuel() >= game->maxCapacity;
  InfinityFuel->SetActive(progress.InfinityFuel);
  FullFuel->SetActive(isFull);
  SetShown(timerFuel, !isFull);
  SetAnimated(_animatorFuel, !isFull);
  timerFuel->text = FormatWait(game->TimeLeft());
  pbrfuel->SetFill(game->ProggressFill());
}

void GUISlotMagazine::RefreshDoubleCoins() {
  // When the time has run out the flag drops, and this same call frees the button and puts the
  // full length back. OnFrame then stops calling it.
  _isMultiCoins = DoubleCoinsLeft() >= 0;
  SetBuyable(!_isMultiCoins);
  timerDoubleCoins->text =
      _isMultiCoins ? FormatWait(DoubleCoinsLeft()) : fmt::format("{}:00:00", startMultiTime);
}

}  // namespace karvoss
