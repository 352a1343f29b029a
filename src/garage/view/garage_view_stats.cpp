// The garage view's stats, its buy panel and the rows of running upgrades.
#include "garage/model/gui_garage_model.h"
#include "garage/unwired/gui_garage_buy_panel.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_garage_bricks.h"
#include "garage/widgets/gui_garage_buy_info.h"
#include "garage/widgets/gui_garage_buy_panel_new.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// Gives `step` the share of the time that has passed, in every frame up to 1.
Routine Ease(float time, std::function<void(float)> step) {
  for (float elapsed = 0; elapsed < time;) {
    elapsed += Time::Delta();
    // The clamp makes the last step exactly 1, however long the frame was. With a time of 0.5 and
    // frames of 0.2 seconds, the shares are 0.4, 0.8 and 1.
    step(Clamp01(elapsed / time));
    co_await EndOfFrame();
  }
}

void RestartEase(Component& host, RoutineHandle& running, float time, std::function<void(float)> step) {
  // With no time to fill, Ease would end before its first step and the target would never be set,
  // so it is set here at once.
  if (time <= 0) return step(1);
  // Two eases at the same bars would pull them towards different targets.
  running.Stop();
  running = host.Start(Ease(time, std::move(step)));
}

}  // namespace

// The order has to match `kCarStats`, since Item and the PerStat arguments go by position alone.
PerStat<const GUIGarageView::GarageUpgradeItem*> GUIGarageView::upItems() const {
  return {&_damageUpgrade, &_armorUpgrade, &_speedUpgrade, &_fuelUpgrade};
}

Found<const GUIGarageView::GarageUpgradeItem> GUIGarageView::Item(std::string_view key) const {
  const CarStat* stat = CarStat::Find(key);
  // Find's result points into `kCarStats`, so the subtraction gives the stat's position: the third
  // entry gives 2, which is `_speedUpgrade`. An unknown key gives nullptr.
  return stat ? upItems()[stat - kCarStats.data()] : nullptr;
}

void GUIGarageView::SetToAllParameters(const PerStat<int>& levels) const {
  for (size_t i = 0; i < levels.size(); ++i) {
    for (const Ref<GUIGarageBricks>& bricks : {upItems()[i]->bricks, upItems()[i]->bricksTutorial}) {
      // The tutorial bricks exist for one stat only.
      if (bricks) bricks->SetCurrentUpgrade(levels[i]);
    }
  }
}

void GUIGarageView::UpgradePanel(std::string_view key, int level) const {
  if (const auto item = Item(key)) item->bricks->Upgrades(level);
}

void GUIGarageView::SetTextProgress(const PerStat<float>& values, const PerStat<float>& maxima) const {
  for (size_t i = 0; i < values.size(); ++i) {
    upItems()[i]->progressText->text = FormatReal(values[i]) + "/" + FormatReal(maxima[i]);
  }
}

void GUIGarageView::SetProgress(const PerStat<float>& targets, float time) {
  RestartEase(*this, progressBarRoutine, time, [this, targets](float share) {
    for (size_t i = 0; i < targets.size(); ++i) {
      const Ref<UiImage> bar = upItems()[i]->progressBar;
      // Each step starts from the bar's present fill, not from where it began, so the bar moves
      // fast at first and then settles. From 0 to 1 with shares 0.25, 0.5, 0.75 and 1, it passes
      // 0.25, 0.625 and about 0.91 before it reaches 1. The lambda holds its own copy of
      // `targets`, because it runs on after SetProgress has returned.
      bar->SetFill(Lerp(bar->Fill(), targets[i], share));
    }
  });
}

void GUIGarageView::SetBordersProgress(const PerStat<float>& targets, float time) {
  RestartEase(*this, progressBarGetRoutine, time, [this, targets](float share) {
    for (size_t i = 0; i < targets.size(); ++i) {
      const Ref<UiSlider> border = upItems()[i]->border;
      border->SetValue(Lerp(border->Value(), targets[i], share));
    }
  });
}

void GUIGarageView::SetProgressGet(std::string_view key, float value) const {
  ClearProgressSet();
  SetModeProgressGet(key, value);
}

void GUIGarageView::SetModeProgressGet(std::string_view key, float value) const {
  const auto item = Item(key);
  if (!item) return;
  SetShown(item->progressGet, true);
  item->progressGet->SetFill(value);
}

void GUIGarageView::ClearProgressSet() const {
  for (const GarageUpgradeItem* item : upItems()) SetShown(item->progressGet, false);
}

void GUIGarageView::SetFuelCost(int cost) const { fuelCost->SetNumber(cost); }

Ref<GUIGarageBuyPanelNew> GUIGarageView::BuyPanelInUse() const {
  return GUIGarageModel::IsUpgradeTutorial() ? _buyPanelTutorialNew : buyPanel;
}

void GUIGarageView::SetBuyStatistics(const CarStat& stat, float time, const StepPrice& price) const {
  // Only made transparent, not switched off. HideBuyStatistics brings the stats back, and so does
  // the panel's own `onClose`, wired in WireStats.
  canvasUpgrades->alpha = 0;
  BuyPanelInUse()->SetBuyWindow(stat.key, stat.Blueprints(), price, time, price.MoneyHeld());
}

void GUIGarageView::HideBuyStatistics() const {
  SetAlphaUpgradeStats();
  BuyPanelInUse()->Close();
}

void GUIGarageView::SetAlphaUpgradeStats() const { canvasUpgrades->alpha = 1; }

// Returns a reference to the member, not a copy. FreeItemInfo and FindByKeyInfo call this twice
// and compare the iterators, which would be invalid between two copies.
const std::vector<Ref<GUIGarageBuyInfo>>& GUIGarageView::InfosInUse() const {
  return GUIGarageModel::IsUpgradeTutorial() ? infosTutorial : infos;
}

// Gives the first row not in use, or nullptr when all of them are taken.
Ref<GUIGarageBuyInfo> GUIGarageView::FreeItemInfo() const {
  const auto row = std::ranges::find_if(InfosInUse(), [](const auto& row) { return !row->Activated(); });
  return row == InfosInUse().end() ? nullptr : *row;
}

Ref<GUIGarageBuyInfo> GUIGarageView::FindByKeyInfo(std::string_view key) const {
  const auto row = std::ranges::find_if(
      InfosInUse(), [key](const auto& row) { return row->Activated() && row->Key() == key; });
  return row == InfosInUse().end() ? nullptr : *row;
}

void GUIGarageView::SetBought(const std::string& key, float startTime, float pricePrem) const {
  const Ref<GUIGarageBuyInfo> row = FreeItemInfo();
  row->RegisterInfo(key, startTime, 0, pricePrem);
  row->SetBought(startTime);
  BuyPanelInUse()->Close();
  if (_buyPanelTutorial) _buyPanelTutorial->Close();
}

void GUIGarageView::SetReady(std::string_view key) const {
  // A row not in the bought state is left as it is, so a repeated or early call changes nothing.
  if (const auto row = FindByKeyInfo(key); row && row->Bought()) row->SetPressed();
}

void GUIGarageView::SetTimeTo(std::string_view key, float seconds) const {
  if (const auto row = FindByKeyInfo(key)) row->SetTime(seconds);
}

void GUIGarageView::SetPriceTo(std::string_view key, float price) const {
  if (const auto row = FindByKeyInfo(key)) row->SetPrice(price);
}

void GUIGarageView::HideItem(std::string_view key) const {
  if (const auto row = FindByKeyInfo(key)) row->Hide();
}

// Rebuilds the rows for one car. Both sets are hidden first, because FreeItemInfo gives out only
// rows that are not activated; timers of other cars are skipped.
void GUIGarageView::SetAllNewStatistics(const std::vector<TimeInfo>& timers, int car) const {
  for (const auto& rows : {infos, infosTutorial}) {
    for (const Ref<GUIGarageBuyInfo>& row : rows) row->Hide();
  }
  for (const TimeInfo& timer : timers) {
    if (timer.currentCar != car) continue;
    const Ref<GUIGarageBuyInfo> row = FreeItemInfo();
    row->RegisterInfo(timer.name, timer.startTime, 0, timer.pricePrem);
    // A finished upgrade waits for the player's tap, while a running one goes on counting from its
    // start time.
    timer.ready ? row->SetPressed() : row->SetBought(timer.startTime);
  }
}

}  // namespace karvoss
