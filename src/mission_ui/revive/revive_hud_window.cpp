/*
 * Offers a revive against a countdown and reports the choice through `closeRevive`. While
 * `usedRevives` is zero the revive is free; after that it costs premium money or a video.
 * `pauseTimer` and the time scale work together: a video or the shop stops both the countdown and
 * the mission, and coming back to the window sets both going again, the mission in slow motion.
 */
#include "mission_ui/revive/revive_hud_window.h"

#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/common/mission_shop.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"
#include "services/windows/gui_no_video_available.h"

namespace karvoss {
namespace {

using Self = ReviveHUDWindow;

constexpr auto kVideo = AdvertWrapper::eRewardVideoType::Revive;
constexpr float kSlowMotion = 0.1f;
constexpr float kFreshCountdown = 5;  // Seconds.
constexpr Color kAffordableAgain{1, 0.92156863f, 0.015686275f, 1};

int& UsedRevives() { return ProgressCokies::progressGame().usedRevives; }
int PremiumMoney() { return ProgressCokies::shop().premMoney; }

void SetMissionTimeScale(float scale) {
  // Without a manager there is nothing to slow down, and the call does nothing.
  if (const Ref<MANBaseManager> manager = MANBaseManager::Instance()) manager->SetTimeScale(scale);
}

}  // namespace

KV_REGISTER(ReviveHUDWindow);

void ReviveHUDWindow::OnCreate() {
  goldButton->onClick += {this, &Self::SetGold};
  watchButton->onClick += {this, &Self::SetVideo};
  freeButton->onClick += {this, &Self::SetFree};
  btnClose->onClick += {this, [this] { Close(false); }};
  shopBtn->onClick += {this, &Self::ShopOpen};
  novideo->onClose = {this, &Self::NoVideos};
}

void ReviveHUDWindow::OnEnable() {
  moneyText->SetNumber(PremiumMoney());
  shop->onClosed += {this, &Self::CloseShop};
  shop->onBought += {this, &Self::ProductBuy};
}

void ReviveHUDWindow::OnDisable() {
  // Paired with OnEnable, or each new showing would add another handler for the same purchase.
  shop->onClosed.RemoveOwnedBy(this);
  shop->onBought.RemoveOwnedBy(this);
}

void ReviveHUDWindow::SetRevive(int cost, float needTime) {
  if (GlobalGame::Instance()->isNBO) SetShown(imgWatchIco, false);
  const bool isFree = UsedRevives() == 0;
  SetShown(freeButton, isFree);
  // The free offer comes without the close, gold and video buttons, and OnFrame never lets it run
  // out.
  SetShown({btnClose, goldButton}, !isFree);
  SetShown(watchButton, !isFree && AdvertWrapper::instance()->CheckRewardVideo(kVideo));
  node->SetActive(true);
  reviveCost = cost;
  goldCount->SetNumber(cost);
  // Needs `reviveCost`, so it must follow the assignment above.
  MarkPriceIfTooHigh();
  time = needTime;
  pauseTimer = false;
}

void ReviveHUDWindow::OnFrame() {
  if (pauseTimer) return;
  // The free offer waits at 1, however long the frame was.
  const bool isFree = UsedRevives() == 0;
  // A paid offer stops at exactly 0, which the comparison below depends on: 0.3 s less a frame of
  // 0.5 s gives 0. A free one stays just above it, is rounded up to 1 and never reaches
  // CloseByTime.
  time = std::max(time - Time::UnscaledDelta(), isFree ? kSmallestPositive : 0);
  timeText->SetNumber(CeilToInt(time));
  if (isFree && time < 1) {
    pauseTimer = true;
    SetMissionTimeScale(0);
  } else if (time == 0) {
    CloseByTime();
  }
}

void ReviveHUDWindow::Close(bool enableRevive) {
  // Taken down first, so that whoever gets the callback finds the window hidden and its back
  // actions gone.
  StopRevive();
  closeRevive(enableRevive);
}

void ReviveHUDWindow::StopRevive() {
  RemoveBackAction({LogicHUDController::Instance(), &LogicHUDController::BackClickInput});
  RemoveBackAction({this, &Self::SetVideoNotAvailable});  // A skipped video leaves it behind.
  node->SetActive(false);
}

Routine ReviveHUDWindow::VideoTintDisable(Ref<Animator> animator) {
  co_await RealSeconds(animator->StateLength());
  SetShown(animator, false);
}

bool ReviveHUDWindow::CanAfford() const { return PremiumMoney() >= reviveCost; }

void ReviveHUDWindow::MarkPriceIfTooHigh() {
  if (CanAfford()) return;
  goldCount->color = disabledColorText;
  moneyText->color = disabledColorPrem;
}

void ReviveHUDWindow::SetFree() {
  ++UsedRevives();
  Close(true);
}

void ReviveHUDWindow::SetGold() {
  // Too little money leads to the shop, and the revive stays on offer.
  if (!CanAfford()) return ShopOpen();
  ProgressCokies::shop().AddPremMoney(-reviveCost, "Revive", "Revive Window");
  Close(true);
  ++UsedRevives();
  AnalyticsManager::Log_Event("Revive", "Claim", "For Money");
}

// The countdown stops first, since the answer may come within the request.
void ReviveHUDWindow::SetVideo() {
  pauseTimer = true;
  SetMissionTimeScale(0);
  // Until the answer comes, going back counts as having no video.
  AddBackAction({this, &Self::SetVideoNotAvailable});
  AdvertWrapper::instance()->SendRequestRewardVideoEvent(kVideo, {this, &Self::WatchedVideo},
                                                         {this, &Self::SetVideoNotAvailable}, "Revive");
}

void ReviveHUDWindow::WatchedVideo(bool success) {
  // Removed whatever the result, or a later step back would still open the notice about missing
  // videos.
  RemoveBackAction({this, &Self::SetVideoNotAvailable});
  if (!success) return NoVideos();
  if (MANLevelBuilder::taskId >= 0) AnalyticsManager::Log_Event("Revive", "Claim", "Watch Video");
  Close(true);
  ++UsedRevives();
}

void ReviveHUDWindow::SetVideoNotAvailable() {
  RemoveBackAction({this, &Self::SetVideoNotAvailable});
  // The countdown stays stopped while the notice is open; closing it calls NoVideos, which starts
  // it again.
  novideo->Open(false);
  SetShown(watchButton, false);
}

void ReviveHUDWindow::NoVideos() {
  SetMissionTimeScale(kSlowMotion);
  // A full five seconds, whatever was left before the video.
  time = kFreshCountdown;
  pauseTimer = false;
  SetShown(watchButton, false);
}

// The countdown stops at the tap, or it could run out behind the screen fade.
void ReviveHUDWindow::ShopOpen() {
  if (MANGameManager::transiting) return;
  pauseTimer = true;
  MANGameManager::Transition({this, [this] {
                                // The window may have closed while the screen was fading, and the
                                // shop must not open then.
                                if (!node->IsActive()) return;
                                Time::SetScale(0);
                                // Taken just before the shop opens, for ProductBuy to compare
                                // with.
                                lastPrem = PremiumMoney();
                                shop->Open(MissionShop::Page::Premium);
                              }});
}

void ReviveHUDWindow::ProductBuy() {
  // Only a balance above the one at the shop's opening renews the time: 20 grown to 70 does, an
  // unchanged 20 doesn't. The countdown itself waits for CloseShop.
  if (PremiumMoney() > lastPrem) time = kFreshCountdown;
  SetShown(goldButton, UsedRevives() > 0);
  goldButton->interactable = CanAfford();
  // Both colours are reset first, because MarkPriceIfTooHigh only sets the disabled ones and never
  // takes them back.
  goldCount->color = moneyText->color = kAffordableAgain;
  MarkPriceIfTooHigh();
}

void ReviveHUDWindow::CloseShop() {
  // Slow motion and not full speed, as the revive is still undecided.
  Time::SetScale(kSlowMotion);
  pauseTimer = false;
  moneyText->SetNumber(PremiumMoney());
}

}  // namespace karvoss
