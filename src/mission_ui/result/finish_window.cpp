/*
 * Runs the result screen as routines that wait for the states of one animator. Init fills in the
 * labels and starts the course for a win or for a loss. A win goes through the reward box, whose
 * completion brings the doubling and the video offer; a loss goes to them directly. `_countEarned`
 * is the total that these counts start from, so whatever was earned must be added before it is
 * doubled. The wallet itself changes here only after a watched video.
 */
#include "mission_ui/result/finish_window.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/result/gui_finish_x2_video.h"
#include "mission_ui/result/reward_win_box.h"
#include "platform/animation/animator.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"
#include "services/windows/gui_no_video_available.h"

namespace karvoss {
namespace {

constexpr Color kFailedColor{1, 0, 0, 1};

// In seconds.
constexpr float kCountPause = 0.25f;
constexpr float kCountTime = 1;
constexpr float kTickInterval = 0.07f;
constexpr float kOfferAfterDoubling = 1.65f;
constexpr float kOfferAfterLoss = 1;
constexpr float kButtonsAfterOffer = 1;
constexpr float kRewardAfterVideo = 1;
constexpr float kInterstitialAfterLoss = 2;

Routine RequestInterstitialSoon() {
  co_await RealSeconds(kInterstitialAfterLoss);
  AdvertWrapper::instance()->RequestInterstitialAd();
}

// The level is unloaded meanwhile, and takes its sounds with it.
Routine TwoFrames() {
  co_await NextFrame();
  co_await NextFrame();
}

}  // namespace

KV_REGISTER(FinishWindow);

Ref<RewardWinBox> FinishWindow::finishBoxReward() {
  if (!_finishBoxReward) {
    _finishBoxReward = Instantiate(Templates::Load<RewardWinBox>("CanvasFinishRewardUPD"),
                                   LogicHUDController::Instance()->HUD->ParentBox);
    // Subscribed only when the box is made, so that asking for the box again can't count its coins
    // twice.
    _finishBoxReward->OnMoneyBox += {this, &FinishWindow::OnAddBoxMoney};
  }
  return _finishBoxReward;
}

void FinishWindow::Init(int countKills, float timeGame, bool isWin, int countComboKills, Ending type,
                        int countEnamy, bool doubleMoney, bool dm) {
  // ShowX2Money spends `doublingIsDue_`, while `_doubleMoney` stays as it is and later sets the
  // delay in OfferVideo.
  _doubleMoney = doublingIsDue_ = doubleMoney;
  _win = isWin;
  survival_ = dm;
  Timer->text = MinutesAndSeconds(timeGame);
  EnemyKills->text = dm ? std::to_string(countKills) : fmt::format("{}/{}", countKills, countEnamy);
  ComboKills->SetNumber(countComboKills);
  // A Finish that wasn't won takes the panel for Dead.
  ShowResultPanel(type == Ending::Finish && !isWin ? Ending::Dead : type);
  MissionNameWin->text = MissionNameLose->text = running_mission::Name();
  NumberMissionWin->text = NumberMissionLose->text = running_mission::Number(keyLocalizionNumberMission->key);
  ShowRestartPrice();
  if (!isWin) MarkWhatFailed(*EnemyKills, *Timer, countKills, type);
  Start(OpenMiniChests());
  Start(isWin ? PlayWin() : PlayLoss());
}

void FinishWindow::InitFinishStatistik(int countMoney, int rewardCombo) {
  EnemiesKillsReward->SetNumber(countMoney);
  ComboKillsReward->SetNumber(rewardCombo);
  Money->SetNumber(countMoney + rewardCombo);
  // Added rather than assigned, so the coins of the box count whichever of the two comes first.
  _countEarned += countMoney + rewardCombo;
}

void FinishWindow::ChangeMainText(const std::string& text) {
  MissionCompletedText->node->Get<LocalizedText>()->SetEnabled(false);
  MissionCompletedText->text = text;
}

void FinishWindow::SetImageRewardBox(std::string_view type) {
  constexpr std::array<std::string_view, 6> kKinds{"Money",           "BluePrintArmor",  "BluePrintFuel",
                                                   "BluePrintDamage", "BluePrintEngine", "Prem"};
  // The names stand in the order of `rewardGo`, so "BluePrintFuel" gives 2. A name that isn't
  // listed gives 6, which belongs to no kind.
  ShowOnly(rewardGo, static_cast<int>(std::ranges::find(kKinds, type) - kKinds.begin()));
}

// Shows the share of the way that matches the elapsed real time: from 100 to 300 in 1 second, it
// stands at 200 after half a second. The clamp makes the last frame land exactly on `nextValue`,
// however long that frame was. With a time of zero the loop doesn't run, and the label keeps its
// text.
Routine FinishWindow::SetMoney(Ref<UiText> text, int start, int nextValue, float timePlay, float waitPause) {
  if (waitPause > 0) co_await RealSeconds(waitPause);
  int shown = start;
  float nextTickAt = 0;
  for (float elapsed = 0; elapsed < timePlay;) {
    co_await NextFrame();
    elapsed += Time::UnscaledDelta();
    const int value =
        start + TruncateToInt(static_cast<double>(nextValue - start) * Clamp01(elapsed / timePlay));
    // A frame that doesn't change the whole number neither writes the text nor ticks.
    if (std::exchange(shown, value) == value) continue;
    text->SetNumber(value);
    // Thins out the sound, not the figures: after a tick at 0.10 s the next comes at 0.17 s or
    // later.
    if (elapsed < nextTickAt) continue;
    MusicManager::AddSoundCoins();
    nextTickAt = elapsed + kTickInterval;
  }
}

void FinishWindow::ShowResultPanel(Ending type) {
  for (const ResultStruct& result : results) {
    SetShown({result.resultgo, result.resultText}, result.type == type);
    if (result.type != type || !result.img) continue;
    result.img->picture =
        ConfigLoader::AvatarsMap()->ArrAvatars.at(running_mission::Task().taskGiver).TextureGunter;
    SetShown(result.img, true);
  }
}

void FinishWindow::ShowRestartPrice() {
  const running_mission::RestartPrice price = running_mission::PriceOfRestart();
  TextCountFuelRestart->text = fmt::format("-{}", price.fuel);
  TextCountFuelRestart->color = price.isTooHigh ? ColorNotFuel : DefautColorText;
  fuelPriceGO->SetActive(price.isCharged);
}

void FinishWindow::MarkWhatFailed(UiText& killsLabel, UiText& timeLabel, int kills, Ending type) {
  const SCRTasksRelations::TaskItem& task = running_mission::Task();
  // Too few kills turn red whatever ended the mission, but the time only when the clock did.
  if (MANTaskManager::CountsKills(task.task) && kills < task.needValue) killsLabel.color = kFailedColor;
  const bool timed = task.task == TaskType::KillEnemiesByTime || task.task == TaskType::Time;
  if (timed && type == Ending::ByTime) timeLabel.color = kFailedColor;
}

Wait FinishWindow::UntilState(std::string state) const {
  // The condition is still asked after this call has returned, so it keeps its own copy of the
  // name.
  return Until([this, state] { return GlobalAnimator->IsInState(state); });
}

Routine FinishWindow::OpenMiniChests() {
  // Read before the first wait, so that a later change of the step can't alter which chests open.
  const int opened = running_mission::BoxStep();
  co_await UntilState(StartOpenMiniChest);
  for (int i = 0; i < std::ssize(miniChestOpen); ++i) {
    co_await RealSeconds(WaitChestTime);
    // With a step of 2, chests 0 and 1 open; the later ones take their pause too, but stay hidden.
    SetShown(miniChestOpen[i], i < opened);
    miniChestOpen[i]->SetEnabled(i < opened);
  }
}

Routine FinishWindow::PlayWin() {
  if (running_mission::Task().finalBoss) ProgressCokies::progressGame().WatchFinishAnimation = true;
  // Both handlers must be in place before the box is shown below, since it completes without a tap
  // when it has nothing to open.
  finishBoxReward()->OnCompleteReward += {this, &FinishWindow::ShowX2Money};
  finishBoxReward()->OnCompleteReward += {this, &FinishWindow::WatchX2Money};
  co_await TwoFrames();
  MusicManager::SetSoundFinish(true);
  GlobalAnimator->SetTrigger("WinRace");
  co_await UntilState(StartOpenBox);
  SetShown(finishBoxReward(), true);
}

Routine FinishWindow::ShowWinFinishButton() {
  co_await UntilState(ShowButtonWin);
  LogicHUDController::Instance()->ActiveFinishButton(true);
}

Routine FinishWindow::PlayLoss() {
  GlobalAnimator->SetTrigger("LoseRace");
  // A loss has no box to wait for. The doubling then comes with the buttons' state or with the
  // offer, whichever is first.
  WatchX2Money();
  co_await TwoFrames();
  MusicManager::SetSoundFinish(false);
  co_await UntilState(ShowButtonLose);
  ShowX2Money();
}

// --- Doubling, by the shop's offer and by a video

void FinishWindow::ShowX2Money() {
  // Several paths lead here, and only the first may double: a second pass would turn 100 coins
  // into 400.
  if (!std::exchange(doublingIsDue_, false)) return;
  _doubleAnimator->SetEnabled(true);
  CountUpToDouble();
}

void FinishWindow::CountUpToDouble() {
  // The count must start before the total changes. With 150 earned, the label runs from 150 to
  // 300, and `_countEarned` is 300 at once.
  Start(SetMoney(Money, _countEarned, 2 * _countEarned, kCountTime, kCountPause));
  _countEarned *= 2;
}

void FinishWindow::WatchX2Money() {
  if (AdvertWrapper::instance()->GetNextAd(AdvertWrapper::eRewardVideoType::FinishX2Video)) {
    Start(OfferVideo());
    return;
  }
  ActiveButton();
  // After a win the reward box looks after the interstitial itself, before it raises its
  // completion.
  if (!_win) Start(RequestInterstitialSoon());
}

Routine FinishWindow::OfferVideo() {
  // After a win, 1.65 s outlasts the doubling's count of 0.25 + 1 s. A win without doubling gets
  // its offer at once.
  if (_doubleMoney || !_win) co_await RealSeconds(_doubleMoney ? kOfferAfterDoubling : kOfferAfterLoss);
  ShowX2Money();  // Slow frames may have held the animation back, and the offer must count the doubling.
  _videoWatchReward->OnWatchComplete = {this, &FinishWindow::CompleteWatchX2};
  _videoWatchReward->OnNoVideo = {this, &FinishWindow::NoVideo};
  _videoWatchReward->Init(2 * _countEarned);
  co_await RealSeconds(kButtonsAfterOffer);
  ActiveButton();
}

// The offer was for twice the earnings, of which one half is in the wallet already.
void FinishWindow::CompleteWatchX2(int suma) {
  // With 300 earned the offer was 600, so 300 are added here. The offer is always an even number,
  // and halving it loses nothing.
  ProgressCokies::shop().SetMoney(suma / 2, "watch finish video", "finish window");
  AnalyticsManager::Log_Event("Reward Video", "Watch", "Finish X2");
  Start(ShowVideoReward(suma / 2));
}

Routine FinishWindow::ShowVideoReward(int reward) {
  SetShown(_videoWatchReward, false);
  co_await RealSeconds(kRewardAfterVideo);
  SetShown({parentVideoReward, AdRewardX2Text, RewardX2Money}, true);
  Start(SetMoney(RewardX2Money, 0, reward, kCountTime, kCountPause));
  // Changes only the figures, as the wallet has its coins by now. It builds on an earlier
  // doubling: 100 coins that the shop's offer made 200 become 400.
  CountUpToDouble();
}

void FinishWindow::NoVideo() {
  SetShown(_videoWatchReward, false);
  noVideo->Open(false);
}

void FinishWindow::ActiveButton() {
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  display->ActiveFinishButton(true);
  // Survival keeps `ResetFinich` even after a win.
  SetShown(display->HUD->ResetFinich, !_win || survival_);
}

}  // namespace karvoss
