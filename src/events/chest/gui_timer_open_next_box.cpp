/*
 * Runs the wait between two daily boxes and the window that shortens it, sells the rest of it or
 * ends it. Every frame the yard's chest, when visible, is matched to whether the next box is due,
 * and an open window turns the time left into a countdown and a price. A video and a purchase both
 * work by moving the due time in the save, which the next countdown then reads. Opening goes from
 * the chest's animation to the rewards window, whose closing callback starts the next wait.
 */
#include "events/chest/gui_timer_open_next_box.h"

#include "core/app/global_game.h"
#include "core/save/game_mission.h"
#include "core/save/shop.h"
#include "events/chest/gui_daily_rewards.h"
#include "events/common/widgets.h"
#include "hub/logic_cross_menu.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/animation/animator.h"
#include "platform/maths/scalar.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_text.h"
#include "services/analytics_manager.h"

namespace karvoss {
namespace {

constexpr auto kVideo = AdvertWrapper::eRewardVideoType::Chest;
constexpr double kSecondsPerHour = 3600;
// Seconds of waiting that one unit of premium money buys off: 2 * 3600 / 16 = 450.
constexpr double kSecondsPerPremium = 2 * kSecondsPerHour / GUITimerOpenNextBox::PRICEFOR2HOURS;
constexpr float kTakenBoxAlpha = 0.5f;
constexpr const char* kLockedState = "blockBox";
constexpr const char* kIdleState = "CrossmenuchestIdle_noGlow";

ProgressCokies::GameMission& Day() { return ProgressCokies::gamesMission(); }

}  // namespace

KV_REGISTER(GUITimerOpenNextBox);

void GUITimerOpenNextBox::AddHours() {
  // With the day's reward claimed there is no further box to wait for, so the saved time is left
  // alone.
  if (Day().claimedDayliReward) return;
  Day().openNextBox = Clock::UtcNow().AddHours(WholeWait());
}

int GUITimerOpenNextBox::WholeWait() {
  // Any count other than exactly 1 gets the three-hour wait.
  return Day().countOpenBox == 1 ? TIMERSOPENSILEVRBOX : TIMEROPENGOLDBOX;
}

void GUITimerOpenNextBox::OnStart() {
  for (const auto& button : {btnClose, btnCloseTab}) OnClick(button, {this, &GUITimerOpenNextBox::OnClose});
  OnClick(skipReward, {this, &GUITimerOpenNextBox::SkipTimer});
  OnClick(openBox, {this, &GUITimerOpenNextBox::OpenBox});
  OnClick(buyBoxBtn, {this, &GUITimerOpenNextBox::BuyBox});
  adverts_ = AdvertWrapper::instance();
  adverts_->SetAdvert += {this, &GUITimerOpenNextBox::NoAdvert};
}

void GUITimerOpenNextBox::OnDisable() {
  // Pairs with the subscription in OnStart; adverts_ is still null if the component is disabled
  // before it has started.
  if (adverts_) adverts_->SetAdvert.RemoveOwnedBy(this);
}

bool GUITimerOpenNextBox::Init(Callback<> close) {
  localizedSkip->FillIn(FormatReal(timeSkip));
  // The skip text is refreshed even for a window that is already up; the steps below would
  // register the back action a second time.
  if (_gameObject->IsActive()) return false;

  AddBackAction({this, &GUITimerOpenNextBox::OnClose});
  MarkBoxes();
  OfferVideo();
  buyBoxBtn->node->SetActive(true);
  // CountDown takes a visible openBox to mean that the buttons are already switched, so it has to
  // be hidden before the call below. A box that is due then gets its button within this same call.
  openBox->node->SetActive(false);
  _gameObject->SetActive(true);
  onClose = std::move(close);
  isInit = true;
  CountDown();
  return true;
}

void GUITimerOpenNextBox::OnClose() {
  _gameObject->SetActive(false);
  isInit = false;
  RemoveBackAction({this, &GUITimerOpenNextBox::OnClose});
  onClose();
}

void GUITimerOpenNextBox::MarkBoxes() const {
  const int taken = Day().countOpenBox;
  for (int box = 0; box < std::ssize(animationOpenBox); ++box) {
    // With one box taken, box 0 is drawn at half alpha, the later ones at full, and only marker 1
    // is shown.
    animationOpenBox[box]->Parent()->Get<UiGroup>()->alpha = box < taken ? kTakenBoxAlpha : 1;
  }
  ShowOnly(animationOpenBox, taken);
}

void GUITimerOpenNextBox::OnFrame() {
  if (openChest->node->IsActiveInScene()) FollowLock();
  if (isInit) CountDown();
}

void GUITimerOpenNextBox::FollowLock() const {
  const bool locked = !Day().IsNextBoxDue();
  // Plays a state only when lock and animation disagree. A chest that is due and in any state but
  // the locked one is left alone, so its opening animation is not restarted every frame.
  if (locked == openChest->IsInState(kLockedState)) return;
  if (!locked) LogicCrossMenu::Instance()->SetIsRewarded(false);
  openChest->Play(locked ? kLockedState : kIdleState);
}

// A clock set back makes the wait longer than any that a box sets, but the rest of a wait never costs more
// than a whole one. While the clock stands before the day in play, such a wait is named by its day, and the
// day's chests are not gone at the device's midnight.
void GUITimerOpenNextBox::CountDown() {
  const double seconds = std::max(0.0, (Day().NextBoxAt() - Clock::UtcNow()).TotalSeconds());
  const double wholeWait = WholeWait() * kSecondsPerHour;
  // Rounded up, so a started 450 seconds is charged in full: 5000 seconds left cost 12, and a
  // whole three-hour wait costs 10800 / 450 = 24.
  _currentPrice = CeilToInt(std::min(seconds, wholeWait) / kSecondsPerPremium);
  PriceOpenBox->SetNumber(_currentPrice);
  timer->text = Duration(seconds);
  if (timeEnd) timeEnd->text = Duration(SecondsToLocalMidnight());
  const bool behind = Day().IsClockBehind();
  SetShown(ParentOf(timeEnd), !behind);
  ShowWaitOrClockBehind(
      clockBehind, countdown,
      behind && seconds > wholeWait ? std::optional(Clock::ToLocal(Day().NextBoxAt())) : std::nullopt);
  // The visible openBox doubles as the mark that the switch below has been made, which keeps the
  // chest's idle state from being replayed each frame.
  if (seconds > 0 || openBox->node->IsActive()) return;

  skipReward->node->SetActive(false);
  buyBoxBtn->node->SetActive(false);
  openBox->node->SetActive(true);
  openChest->Play(kIdleState);
}

void GUITimerOpenNextBox::OfferVideo() const {
  skipReward->node->SetActive(!GlobalGame::Instance()->isNBO &&
                              AdvertWrapper::instance()->CheckRewardVideo(kVideo));
}

void GUITimerOpenNextBox::SkipTimer() {
  AdvertWrapper::instance()->SendRequestRewardVideoEvent(
      kVideo, {this, &GUITimerOpenNextBox::onVideoComplete},
      {this, &GUITimerOpenNextBox::onVideoNotAvailable}, "Skip timer open box");
  OfferVideo();
}

void GUITimerOpenNextBox::onVideoComplete(bool success) {
  if (!success) return onVideoNotAvailable();
  if (!AdvertWrapper::instance()->CheckRewardVideo(kVideo)) skipReward->node->SetActive(false);
  // The default 30 minutes lower the price by 1800 / 450 = 4. A due time pushed into the past
  // counts as zero seconds left in CountDown.
  Day().openNextBox = Day().openNextBox.AddMinutes(-timeSkip);
  LogicCrossMenu::Instance()->SetIsRewarded(false);
  Norvane::Analytics::AnalyticsManager::Log_Event("Watch Skip Box", "Watch",
                                                  std::to_string(Day().countOpenBox));
}

void GUITimerOpenNextBox::onVideoNotAvailable() { connectFail->SetActive(true); }

void GUITimerOpenNextBox::NoAdvert(AdvertWrapper::eRewardVideoType type, int count) {
  if (type == kVideo && count == 0) skipReward->node->SetActive(false);
}

void GUITimerOpenNextBox::BuyBox() {
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  // The price is the one that CountDown last displayed, so the player pays the number on the
  // button.
  if (shop.premMoney < _currentPrice) {
    return GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::Premium, _currentPrice,
                                                     SCRShopMagazine::eTypeShopBuy::Coins);
  }
  shop.AddPremMoney(-_currentPrice, "Speed Up Daily Chest", "");
  Day().openNextBox = Clock::UtcNow().AddHours(-1);
  Start(AnimatorEffect());
  OpenBox();
}

Routine GUITimerOpenNextBox::AnimatorEffect() {
  animatorSkipTime->node->SetActive(true);
  co_await Seconds(animatorSkipTime->StateLength());
  animatorSkipTime->node->SetActive(false);
}

void GUITimerOpenNextBox::OpenBox() {
  // Ignores further presses until ChestClosed clears the flag, so one box cannot start two
  // openings.
  if (std::exchange(isOpen, true)) return;
  // Belongs to this component, whose node stays shown, so closing the window on the next line does
  // not end the routine.
  Start(OpenChest());
  OnClose();
}

Routine GUITimerOpenNextBox::OpenChest() {
  openChest->SetTrigger("ChestPress");
  co_await Seconds(openChest->StateLength());
  if (Day().claimedDayliReward) co_return;
  LogicCrossMenu::Instance()->SetIsRewarded(true);
  rewards->Init({this, &GUITimerOpenNextBox::ChestClosed});
}

void GUITimerOpenNextBox::ChestClosed() {
  const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance();
  isOpen = false;
  hub->SetMaterialBox();
  openChest->Play(kIdleState);
  AddHours();
  hub->SetIsRewarded(false);
  hub->SetBoxActived();
}

}  // namespace karvoss
