/*
 * Offers gold, coins or fuel for a video and pays the reward out. Enabling the node opens the
 * choose page; the choice waits in selectKey_ while the advert request runs, and its callbacks
 * lead to the take page or the no-video page. The reward is paid in TakeReward, not when the video
 * ends. Every page switch goes through TurnTo, which also sets what the back key and a tap outside
 * do on that page.
 */
#include "services/windows/gui_reward_video_window.h"

#include "audio/music_manager.h"
#include "core/app/global_game.h"
#include "core/config/rule_tables.h"
#include "core/remote/kv_prices.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "hub/logic_cross_menu.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"

namespace karvoss {
namespace {

using Kind = AdvertWrapper::eRewardVideoType;
using WatchVideoSettings = ProgressCokies::ProgressGame::WatchVideoSettings;

constexpr const char* kReason = "Reward Video";

// Both labels get the same text, from the table entry that the grant reads later: a countAdd of 50
// shows as "+50" on the choose page and on the take page.
void ShowAmount(const GUIRewardVideoWindow::WindowItem& item, const SCRWatchVideo::WatchVideoItem& reward) {
  item.textWindow->text = item.textPanel->text = fmt::format("+{}", reward.countAdd);
}

// Only bookkeeping: the charges limit nothing, and go below zero.
void CountWatch(WatchVideoSettings& watched) {
  // A default-built settings object supplies the starting count, so the time is stamped only while
  // the counter is untouched. If it started at 3, the watch at 3 would stamp and the one at 2
  // would not.
  if (watched.charges == WatchVideoSettings{}.charges) watched.firstWatchVideo = Clock::UtcNow();
  --watched.charges;
}

// Like the two functions below, it pays at once and returns what the top bar should animate. The
// shared signature lets TakeReward choose one by pointer.
GUIShopPanel::UpAnimation GrantGold() {
  const int amount = SCRWatchVideo::Instance()->prem.countAdd;
  CountWatch(ProgressCokies::progressGame().premVideo);
  ProgressCokies::shop().AddPremMoney(amount, kReason, kReason);
  MusicManager::SetStartUpgrade();
  return {GUIShopPanel::eTypePanel::Premium, amount};
}

// These coins count towards no achievement or day mission.
GUIShopPanel::UpAnimation GrantCoins() {
  const int amount = SCRWatchVideo::Instance()->coins.countAdd;
  CountWatch(ProgressCokies::progressGame().coinVideo);
  ProgressCokies::shop().money += amount;
  MusicManager::SetStartUpgrade();
  return {GUIShopPanel::eTypePanel::Coins, amount};
}

GUIShopPanel::UpAnimation GrantFuel() {
  const int amount = SCRWatchVideo::Instance()->fuel.countAdd;
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  CountWatch(progress.fuelVideo);
  progress.SetCountFuel(progress.CountFuel() + amount);
  KVPrices::AddFuelPack(amount, kReason, kReason);
  MusicManager::BoosterFuelSound();
  return {GUIShopPanel::eTypePanel::Fuel, amount};
}

}  // namespace

KV_REGISTER(GUIRewardVideoWindow);

void GUIRewardVideoWindow::Show(Callback<> onClose) {
  // Stored before the node is activated, and replaces the callback of the previous showing.
  OnClose = std::move(onClose);
  if (GlobalGame::Instance()->isNBO) {
    for (const Ref<Node>& sign : {title, imgIcoWhatchGold, imgIcoWhatchCoins, imgIcoWhatchFuel})
      sign->SetActive(false);
  }
  node->SetActive(true);
}

void GUIRewardVideoWindow::OnStart() {
  for (const Ref<UiButton>& button : {closeButton, closeNoVideoBtn, noVideoButton}) {
    button->onClick += {this, &GUIRewardVideoWindow::Close};
  }
  selectButtonGold->onClick += {this, [this] { WatchVideo(Reward::Gold); }};
  selectButtonCoins->onClick += {this, [this] { WatchVideo(Reward::Coins); }};
  selectButtonFuel->onClick += {this, [this] { WatchVideo(Reward::Fuel); }};
  takeButton->onClick += {this, &GUIRewardVideoWindow::TakeReward};
  SetText();
}

void GUIRewardVideoWindow::SetText() {
  ShowAmount(goldItem, SCRWatchVideo::Instance()->prem);
  ShowAmount(coinItem, SCRWatchVideo::Instance()->coins);
  ShowAmount(fuelItem, SCRWatchVideo::Instance()->fuel);
}

void GUIRewardVideoWindow::OnEnable() {
  // Each showing starts over at the choose page, whichever page was open when the window was last
  // hidden.
  TurnTo(videoConfirm, &GUIRewardVideoWindow::VideoDisable, &GUIRewardVideoWindow::Close);
}

void GUIRewardVideoWindow::OnDisable() {
  backEntry_.Clear();
  goldItem.window->SetActive(false);
  fuelItem.window->SetActive(false);
  OnClose();
}

void GUIRewardVideoWindow::TurnTo(Ref<Node> page, Step onBack, Step onTapOutside) {
  // Comparing every page with the wanted one leaves exactly that one active, so callers need not
  // know which was open before.
  for (const Ref<Node>& each : {videoConfirm, takeReward, noVideo}) each->SetActive(each == page);
  closeButton->node->SetActive(page == videoConfirm);
  // Gold has its own kind of video and is offered only while one is available. Coins and fuel
  // share the other kind, which is not checked here.
  goldItem.panel->SetActive(AdvertWrapper::instance()->CheckRewardVideo(Kind::RewardGold));
  backEntry_.Set({this, onBack});
  // Handlers would otherwise pile up from page to page: after choosing and watching, one tap would
  // run both Close and TakeReward.
  closeButtonTab->onClick.Clear();
  closeButtonTab->onClick += {this, onTapOutside};
}

void GUIRewardVideoWindow::WatchVideo(Reward key) {
  // The advert callbacks do not say which reward was asked for, so it is remembered here until
  // TakeReward reads it.
  selectKey_ = key;
  const bool gold = key == Reward::Gold;
  AdvertWrapper::instance()->SendRequestRewardVideoEvent(
      gold ? Kind::RewardGold : Kind::Reward, {this, &GUIRewardVideoWindow::VideoSucces},
      {this, &GUIRewardVideoWindow::VideoDisable}, (gold ? "Free" : "Free ") + EnumName(key));
}

// The take page shows coins unless another item covers them.
void GUIRewardVideoWindow::VideoSucces(bool watched) {
  // An unfinished video leaves the current page up. An answer that arrives when the window is no
  // longer running is dropped, with neither a take page nor an analytics event.
  if (!watched || !IsRunning()) return;
  TurnTo(takeReward, &GUIRewardVideoWindow::TakeReward, &GUIRewardVideoWindow::TakeReward);
  goldItem.window->SetActive(selectKey_ == Reward::Gold);
  fuelItem.window->SetActive(selectKey_ == Reward::Fuel);
  AnalyticsManager::Log_Event(kReason, "Watch", EnumName(selectKey_), -1);
}

void GUIRewardVideoWindow::VideoDisable() {
  TurnTo(noVideo, &GUIRewardVideoWindow::Close, &GUIRewardVideoWindow::Close);
  if (const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance()) {
    hub->NoVideos = true;
    hub->PointObjectAdvertising->SetActive(false);
  }
}

void GUIRewardVideoWindow::TakeReward() {
  // Hiding the window leaves selectKey_ alone, so the choice below still holds.
  Close();
  // Fuel is the fallback for whatever is neither gold nor coins; a new Reward value would be paid
  // as fuel until it gets a branch of its own.
  const auto grant = selectKey_ == Reward::Gold    ? &GrantGold
                     : selectKey_ == Reward::Coins ? &GrantCoins
                                                   : &GrantFuel;
  const GUIShopPanel::UpAnimation granted = grant();
  // The top bar and the hub are both optional here: the reward has already been paid, and only its
  // display is skipped without them.
  if (const Ref<GUIUpperPanel> topBar = GUIUpperPanel::Instance())
    topBar->_shopPanelAnimationUpPlay({granted});
  if (const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance()) hub->ActiveMarkerCrossMenu();
}

}  // namespace karvoss
