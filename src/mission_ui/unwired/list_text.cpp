/*
 * Plays the statistics at a mission's end as one coroutine: an opening, then time, kills and
 * combos line by line, then the coins counted up. SetVisibleStatisticWindow drives it through
 * RevealLine, whose wait ends early once the skip button has set isSkip. That flag stays set until
 * the sequence ends, so one press hurries the lines that follow as well. Records are compared and
 * then overwritten in the save as their lines appear, so SetLayoutRecords has to be called before
 * that to find a new record.
 */
#include "mission_ui/unwired/list_text.h"

#include "audio/music_manager.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/result/finish_window.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

enum Line { kTime, kKills, kCombos, kCoins };

constexpr float kEndingSeconds = 0.5f;
constexpr float kPauseSeconds = 1;
constexpr int kRestartFuel = 5;

auto Record() { return ProgressCokies::levels().GetLevelByID(MANBaseManager::taskId); }

// A record of none (-1) becomes 0 quietly: nothing is a record to boast of.
bool Beats(int count, int record) { return count != 0 && count > record; }

// With a record of 5, a count of 7 shows the mark and stores 7, while another 5 changes nothing.
// The comparison comes first, since the stored value would equal the count afterwards.
void KeepBest(int& record, int count, Ref<Node> mark) {
  if (Beats(count, record)) mark->SetActive(true);
  record = std::max(record, count);
}

}  // namespace

KV_REGISTER(ListText);

void ListText::OnStart() {
  btnSkipStatistic->onClick += {this, [this] { isSkip = true; }};
}

Routine ListText::SetVisibleStatisticWindow(int countKills, int countMoney, float timeGame, bool isWin,
                                            int countComboKills, int countEnamy) {
  SetShown(btnSkipStatistic, true);
  isSkip = false;
  co_await PlayOpening(isWin);

  const auto record = Record();
  co_await RevealLine(kTime, AnimationValue.TimeAnimator, TimeGame, MinutesAndSeconds(timeGame));
  // A stored time of 0 means no time yet: a first win in 83 seconds shows no mark, as 83 is not
  // below 0, but is stored. A later 75 gets both. The mark is tested before the store, which would
  // make the two equal.
  if (isWin && timeGame < record->RecordTime) ObjectRecord.TimeRecord->SetActive(true);
  if (isWin && (record->RecordTime == 0 || timeGame < record->RecordTime)) record->RecordTime = timeGame;
  co_await RevealLine(kKills, AnimationValue.KillAnimator, KillsPole,
                      fmt::format("{}/{}", countKills, countEnamy));
  KeepBest(record->RecordKill, countKills, ObjectRecord.KillRecord);
  co_await RevealLine(kCombos, AnimationValue.ComboAnimator, ComboKills, std::to_string(countComboKills));
  KeepBest(record->RecordCombo, countComboKills, ObjectRecord.ComboRecord);

  BeginLine(kCoins, AnimationValue.MoneyAnimator, MoneyPole, std::to_string(isSkip ? countMoney : 0));
  if (!isSkip) co_await FinishWindow::SetMoney(MoneyPole, 0, countMoney, TimePlay, 0);
  SetShown({AnimationValue.MoneyAnimator, btnSkipStatistic}, false);
  isSkip = false;
}

Routine ListText::PlayOpening(bool isWin) {
  MusicManager::SetSoundFinish(isWin);
  // The exchange stands last in the condition, so that a loss or an ordinary mission does not mark
  // the ending as watched. It yields the old value, so later wins take the plain branch.
  if (isWin && running_mission::Task().finalBoss &&
      !std::exchange(ProgressCokies::progressGame().WatchFinishAnimation, true)) {
    DisableBossWinElement();
    FinishEndGame->SetActive(true);
    co_await RealSeconds(kEndingSeconds);
  } else if (isWin) {
    co_await RealSeconds(WinWindow->StateLength());
  }
  co_await WaitUnlessSkipped(kPauseSeconds);
}

Routine ListText::WaitUnlessSkipped(float seconds) {
  const double end = Time::Real() + seconds;
  co_await Until([this, end] { return isSkip || Time::Real() >= end; });
}

void ListText::BeginLine(int line, Ref<Animator> animator, Ref<UiText> label, std::string text) {
  SetShown(animator, !isSkip);
  SetShown({stats_txt->Child(line), label}, true);
  label->text = std::move(text);
}

Routine ListText::RevealLine(int line, Ref<Animator> animator, Ref<UiText> label, std::string text) {
  BeginLine(line, animator, label, std::move(text));
  co_await WaitUnlessSkipped(animator->StateLength());
  SetShown(animator, false);
}

void ListText::SetLayoutRecords(float timeGame, int countKills, int countComboKills) {
  const auto record = Record();
  if (timeGame < record->RecordTime || Beats(countKills, record->RecordKill) ||
      Beats(countComboKills, record->RecordCombo)) {
    SetShown(ParentOf(ObjectRecord.TimeRecord), true);
  }
}

void ListText::SetColorCondition(int countKills, bool isWin, Ending type) {
  if (!isWin) FinishWindow::MarkWhatFailed(*KillsPole, *TimeGame, countKills, type);
}

void ListText::SetTextColorFuelRestart() {
  if (running_mission::Task().task == TaskType::RescueFriend) {
    TextCountFuelRestart->text = "0";
  } else {
    TextCountFuelRestart->color =
        ProgressCokies::progressGame().countFuel < kRestartFuel ? ColorNotFuel : DefautColorText;
  }
}

void ListText::DeactiveRewardInFinish() { SetAllShown(ImageWinReward, false); }

Routine ListText::PlayTextAnimation(Ref<UiText> text, float count, bool isTime, bool IsEnd) {
  // Minus infinity lets the first change of the text tick at once. With a count of 10 over 1
  // second the number changes about every 0.1 seconds, so a gap of 0.15 lets roughly every other
  // change sound.
  float lastTickAt = -kInfinity;
  for (float elapsed = 0; count != 0 && elapsed < TimePlay;) {
    co_await NextFrame();
    elapsed += Time::UnscaledDelta();
    const float value = Lerp(0, count, elapsed / TimePlay);
    const std::string shown = isTime ? MinutesAndSeconds(value) : std::to_string(TruncateToInt(value));
    if (std::exchange(text->text, shown) == shown || elapsed - lastTickAt <= SoundTimeTick) continue;
    MusicManager::PlayChargesFinishStat();
    lastTickAt = elapsed;
  }
  if (IsEnd) MusicManager::SoundFinishStat();
}

}  // namespace karvoss
