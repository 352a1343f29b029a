/*
 * Fills a window that offers the next level of one stat, and reports the player's choice.
 * SetBuyWindow is the entry point: it stores the stat, the price and the blueprints owned, which
 * the drawing methods and the button handlers read later. Buying is left to whoever listens to
 * OnBuy. When blueprints are short, FindBlueprints leads to missions that still give them, or else
 * to the shop.
 */
#include "garage/unwired/gui_garage_buy_panel.h"

#include <ranges>

#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/save/levels.h"
#include "core/text/man_localization_manager.h"
#include "garage/model/gui_garage_model.h"
#include "garage/widgets/gui_garage_buy_panel_new.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Self = GUIGarageBuyPanel;

const CodeText kHours{"* Hours"};
const CodeText kMinutes{"* Minutes"};
const CodeText kSeconds{"* Seconds"};

// The search button stays hidden at 5 won levels and can appear from the 6th.
constexpr int kWinsBeforeSearch = 6;

// Unlike the usual form, this one keeps the seconds beside hours.
std::string FormatFullDuration(float duration) {
  // Fractions are cut off, not rounded: 3725.9 becomes 3725, which splits into 1 hour, 2 minutes
  // and 5 seconds.
  const int seconds = TruncateToInt(duration);
  const std::pair<const CodeText&, int> units[] = {
      {kHours, seconds / 3600 % 60}, {kMinutes, seconds / 60 % 60}, {kSeconds, seconds % 60}};
  std::vector<std::string> parts;
  for (const auto& [key, count] : units) {
    // Units of zero are left out, so 3605 seconds show hours and seconds only, and a duration
    // below one second gives an empty text.
    if (count != 0) parts.push_back(FillIn(MANLocalizationManager::GetWord(key), count));
  }
  return Join(parts, " ");
}

}  // namespace

KV_REGISTER(GUIGarageBuyPanel);

void GUIGarageBuyPanel::OnCreate() {
  closeButton->onClick += {this, &Self::Close};
  closeBtnTab->onClick += {this, &Self::Close};
  buyButton->onClick += {this, &Self::Bought};
  btnFindBl->onClick += {this, &Self::FindBlueprints};
}

void GUIGarageBuyPanel::OnEnable() { AddBackAction({this, &Self::Close}); }

void GUIGarageBuyPanel::OnDisable() {
  RemoveBackAction({this, &Self::Close});
  // Raised whenever the panel is disabled, not just by its close buttons.
  onClose();
}

void GUIGarageBuyPanel::SetBuyWindow(const std::string& name, int countBlueprints, const StepPrice& price,
                                     float needTime, int curMoney, Asset<Texture> texture) {
  // The name must be the key of a known stat, since the result is used unchecked from here on. The
  // stored fields must be set before ShowCosts and ShowButton, which read them.
  stat_ = CarStat::Find(name);
  price_ = price;
  _currentBlue = countBlueprints;
  // Shows the level being bought, not the present one: a stat on level 2 is titled with 3.
  _nameText->text = fmt::format("{} {}", MANLocalizationManager::GetWord(name),
                                stat_->LevelOn(GUIGarageModel::currentCar) + 1);
  _timeText->text = FormatFullDuration(needTime);
  _texture->picture = std::move(texture);

  // Owning exactly the price counts as enough, for money and blueprints alike.
  const bool lacksMoney = curMoney < price.money;
  const bool lacksBlueprints = countBlueprints < price.blueprints;
  ShowCosts(lacksMoney, lacksBlueprints);
  ShowButton(lacksMoney, lacksBlueprints);
  SetShown(btnFindBl, lacksBlueprints && ProgressCokies::levels().CountWonLevels() >= kWinsBeforeSearch);
  // Shown last, when the texts and icons already match the new stat.
  node->SetActive(true);
}

void GUIGarageBuyPanel::ShowCosts(bool lacksMoney, bool lacksBlueprints) const {
  ShowOnlyKey(bluePrintButtonIcons, stat_->key);
  _countBlueprints->text = FormatShare(_currentBlue, price_.blueprints);
  _countBlueprints->color = lacksBlueprints ? cantBuyBluePrint : canBuyBluePrint;

  CoinsParent->SetActive(price_.IsInCoins());
  GoldParent->SetActive(!price_.IsInCoins());
  // Only the label of the currency in use is filled in, as the parent of the other one has just
  // been hidden.
  const Ref<UiText> money = price_.IsInCoins() ? _priceCoinsUp : _priceGoldUp;
  money->SetNumber(price_.money);
  money->color = lacksMoney ? cantBuyBluePrint : DefaultColor;
}

void GUIGarageBuyPanel::ShowButton(bool lacksMoney, bool lacksBlueprints) const {
  // Money is asked for first. With 50 of 100 coins and 2 of 5 blueprints the button speaks of
  // coins, and blueprints get their caption only once the money suffices. The price itself appears
  // when nothing is short.
  const bool asksForBlueprints = lacksBlueprints && !lacksMoney;
  _price->SetNumber(price_.money);
  _price->color = DefaultColor;
  SetShown(_price, !lacksMoney && !lacksBlueprints);
  BuyCoins->SetActive(lacksMoney && price_.IsInCoins());
  BuyPrem->SetActive(lacksMoney && !price_.IsInCoins());
  BuyBluePrint->SetActive(asksForBlueprints);
  if (asksForBlueprints) return SetIco(kBlueprintIcon, stat_->key);
  SetIco(price_.IsInCoins() ? kCoinIcon : kGemIcon, "");
}

void GUIGarageBuyPanel::SetIco(int index, const std::string& name) const {
  coinObj->SetActive(index == kCoinIcon);
  goldObj->SetActive(index != kCoinIcon);
  ShowOnlyKey(bluePrintIcoBuy, name);
  ShowOnlyKey(bluePrintBuyName, name);
}

// Does not test whether the player can pay. It passes on both the needed and the owned blueprints,
// so the listener has the figures to decide.
void GUIGarageBuyPanel::Bought() const {
  OnBuy(price_.blueprints, _currentBlue, price_.money, stat_->key, price_.currency);
}

void GUIGarageBuyPanel::FindBlueprints() const {
  // Missions come before the shop: the shop opens only if no open mission has this reward left.
  if (IsFindBluePrintInReward(stat_->rewardKind)) return ShowMissionsWithBlueprints(*stat_);
  GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::Blueprints, 1, stat_->item);
}

bool GUIGarageBuyPanel::IsFindBluePrintInReward(std::string_view find) {
  return std::ranges::any_of(
      ConfigLoader::TaskRelations()->tasks, [find](const SCRTasksRelations::TaskItem& task) {
        // A mission without a saved record, or one not yet open, does not count.
        const auto record = ProgressCokies::levelSave().GetLevelByID(task.id);
        return record && record->isOpen &&
               std::ranges::count(task.rewards | std::views::drop(record->rewardBluePrint), find,
                                  &KVRewards::Reward::TypeReward) > 0;
      });
}

}  // namespace karvoss
