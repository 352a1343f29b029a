/*
 * Picks and credits a mission's reward, then stages the opening of a box that only shows it.
 * GetRewardFromBox settles `lastOpenBox` and `_isLastBox`, and the show reads the reward back
 * through them, so they must not change in between. Enabling the window prepares the box, and the
 * first tap starts Open. Both an opened box and the lack of one end in Complete, which raises
 * `OnCompleteReward` for the result window.
 */
#include "mission_ui/result/reward_win_box.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/helpers/helpers.h"
#include "core/save/game_mission.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/result/finish_window.h"
#include "mission_ui/result/reward_grant.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/particles/particle_system.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"

namespace karvoss {
namespace {

using DayTask = SCRDailyMission::eTypeTask;
using Levels = ProgressCokies::Levels;

// In seconds.
constexpr float kOpeningTime = 0.7f;
constexpr float kCoinsPause = 1.5f;
constexpr float kCoinsCountTime = 1.8f;
constexpr float kLookAtReward = 1.75f;

FinishWindow& ResultWindow() { return *LogicHUDController::Instance()->HUD->FinishResult; }

// The first two last boxes of a list of missions are fixed. Later ones are drawn, and never repeat.
int PickForLastBox(int rewardCount) {
  const auto completed =
      std::ranges::count(ProgressCokies::GetLevels(MANBaseManager::typeGamePlay).levelTasks,
                         Levels::kWinsToComplete, &Levels::LevelsItem::rewardBluePrint);
  // Index 2 comes first, then index 1. The minimum keeps a short list in range: a single reward
  // gives index 0.
  if (completed < 2) return std::min(completed == 0 ? 2 : 1, rewardCount - 1);
  // A reference into the save, so the draw is remembered for the next mission. With a single
  // reward the redraw is skipped, as it could never end.
  int& last = ProgressCokies::progressGame().lastRandomBox;
  int drawn = Random::Range(0, rewardCount);
  while (drawn == last && rewardCount > 1) drawn = Random::Range(0, rewardCount);
  return last = drawn;
}

void CountOpenedBox(int step) {
  constexpr std::array kTasks{DayTask::BoxOpenWood, DayTask::BoxOpenSilver, DayTask::BoxOpenGold,
                              DayTask::LastBox};
  // Steps 0 to 3 are wood, silver, gold and the last box; a later step counts for no daily
  // mission.
  if (step < std::ssize(kTasks)) ++ProgressCokies::gamesMission().GetMission(kTasks.at(step))->MyValues;
}

// The day's blueprint-collecting mission.
void CountBlueprints(const std::string& kind, int amount) {
  ProgressCokies::GameMission& day = ProgressCokies::gamesMission();
  if (!day.isUseExactor) return;
  const std::vector<SCRListUnicMission>& missions = ConfigLoader::UniqueMission()->listMission;
  // The remainder keeps the day's index within the list: index 7 of 5 missions means mission 2.
  const StructNeedElement& need = missions.at(day.dayMissionExactor % std::max<size_t>(missions.size(), 1))
                                      .needElements.at(day.indexCoefExactor);
  const auto record = day.GetMission(DayTask::Exactor);
  // The limit is checked before the addition, so the value may pass the need: 4 of 5 and a reward
  // of 3 make 7.
  if (need.BluePrintNeed == kind && !record->isComplete && record->MyValues < need.valueNeed)
    record->MyValues += amount;
}

}  // namespace

KV_REGISTER(CardRewardInfo, RewardWinBox);

void CardRewardInfo::SetInfoCard(std::string_view type, int countObject) {
  // A kind without a card hides all the pictures, and the amount still shows.
  for (const CardAndType& entry : cards) entry.card->SetActive(entry.Type == type);
  TextReward->SetNumber(countObject);
}

// --- The grant

void RewardWinBox::GetRewardFromBox(int step) {
  const int count = static_cast<int>(running_mission::Task().rewards.size());
  // With three rewards, steps 0 to 2 give the reward of that index and step 3 is the last box.
  // Returning here leaves a new window's `lastOpenBox` at -1, by which OnEnable knows that there
  // is no box.
  if (step > count || count == 0) return;
  _isLastBox = step == count;
  lastOpenBox = _isLastBox ? PickForLastBox(count) : step;
  // Replaces either choice, but `_isLastBox` stands, so the last box keeps its multiplier.
  if (MANLevelBuilder::HalloweenMission()) lastOpenBox = Random::Range(0, count);
  CountOpenedBox(step);
  // Must come last, since both arguments are read through the fields set above.
  Credit(Granted(), GrantedAmount());
}

const KVRewards::Reward& RewardWinBox::Granted() const {
  return running_mission::Task().rewards.at(lastOpenBox);
}

void RewardWinBox::Credit(const KVRewards::Reward& reward, int amount) {
  const std::string& kind = reward.TypeReward;
  // The save gets the doubled coins and the event the plain ones, because the result window
  // doubles its own total: of 50 coins, 100 are booked and 50 reported.
  GrantFinishReward(kind, kind == "Money" && running_mission::CoinsAreDoubled() ? 2 * amount : amount);
  if (kind == "Money") OnMoneyBox(amount);
  if (kind == "BluePrintBossCarEvent")
    ProgressCokies::shop().cars.at(Helpers::BOSSEVENTCAR).bluePrint += reward.Suma;
  if (IsStatBlueprint(kind)) CountBlueprints(kind, amount);
}

// --- The show

void RewardWinBox::OnEnable() {
  // The last box goes by its own step, as `lastOpenBox` then names the reward picked for it and
  // not the box.
  const int index = _isLastBox ? Levels::kLastBoxStep : lastOpenBox;
  ShowOnly(parents, index);
  const bool showsBox = index >= 0 && index < std::ssize(parents);
  for (const Ref<CardRewardInfo>& card : contextReward) SetShown(card, showsBox);  // They tell of the boxes.
  // Completion is still raised, or the result window would never bring its offer and buttons.
  if (!showsBox) return Complete(false);
  ResultWindow().SetImageRewardBox(Granted().TypeReward);
  AnimatorBox.at(index)->SetEnabled(true);
  TapToOpen = Start(PromptForTap(index));
}

void RewardWinBox::OnStart() {
  for (int i = 0; i < std::ssize(buttonBox); ++i)
    buttonBox[i]->onClick += {this, [this, i] { ClickRewardBox(i); }};
  // Sorts a copy, because `lastOpenBox` is an index into the mission's own order.
  std::vector<KVRewards::Reward> levelRewards = running_mission::Task().rewards;
  std::ranges::stable_sort(levelRewards, {}, &KVRewards::Reward::StartValues);
  for (size_t i = 0; i < std::min(contextReward.size(), levelRewards.size()); ++i) {
    contextReward[i]->SetInfoCard(levelRewards[i].TypeReward, levelRewards[i].Suma);
  }
  // The last card tells what was really granted, which the sorted list can't know.
  if (_isLastBox && !contextReward.empty())
    contextReward.back()->SetInfoCard(Granted().TypeReward, GrantedAmount());
}

void RewardWinBox::OnDisable() {
  for (const Ref<Animator>& animator : AnimatorBox) animator->SetEnabled(false);
  isClick = false;
}

Routine RewardWinBox::PromptForTap(int index) {
  co_await Until([this, index] { return AnimatorBox[index]->IsInState("Chest_jiggle"); });
  co_await RealSeconds(TimeWaitSpawn);
  ResultWindow().GlobalAnimator->SetTrigger("TapToContinue");
}

void RewardWinBox::ClickRewardBox(int boxClick) {
  if (std::exchange(isClick, true)) {
    // Later taps open nothing. With `box` at 2, one on box 1 is silent and one on another box
    // plays the sound.
    if (box - 1 != boxClick) MusicManager::ClickBadBox();
    return;
  }
  ResultWindow().GlobalAnimator->SetTrigger("GetBackTap");
  // The tap may come before the prompt, which would otherwise appear over a box that is already
  // opening.
  TapToOpen.Stop();
  MusicManager::SetButtonMusic();
  MusicManager::SetOpenBox();
  AnimatorBox.at(boxClick)->SetTrigger("if_opened");
  Start(Open(boxClick));
}

Routine RewardWinBox::Open(int index) {
  co_await Until([this, index] { return AnimatorBox[index]->IsInState("Chest_opening"); });
  co_await RealSeconds(kOpeningTime);
  MusicManager::SetButtonMusic();
  MusicManager::SoundRewardInBox();
  SetShown(AnimatorBox[index]->node->GetInChildren<ParticleSystem>(Hidden::Include), true);
  FinishWindow& window = ResultWindow();
  if (Granted().TypeReward == "Money") {
    // Counts on from the figure on show: 150 with 50 in the box runs to 200. A text that is no
    // number counts from 0.
    co_await CountCoins(ParseInt(window.Money->text).value_or(0), GrantedAmount());
    // The count has given time to look at the coins, so only other rewards linger.
    co_return Complete(false);
  }
  window.GlobalAnimator->SetTrigger("RewardChest_opened");
  window.RewardBoxText->text = fmt::format("+ {}", GrantedAmount());
  Complete(true);
}

Routine RewardWinBox::CountCoins(int shown, int amount) {
  co_await RealSeconds(kCoinsPause);
  FinishWindow& window = ResultWindow();
  // Started without waiting, so that both labels count side by side; the routine ends with the
  // second.
  Start(FinishWindow::SetMoney(window.Money, shown, shown + amount, kCoinsCountTime, 0));
  window.GlobalAnimator->SetTrigger("RewardChest_opened");
  co_await FinishWindow::SetMoney(window.RewardBoxText, 0, amount, kCoinsCountTime, 0);
}

Routine RewardWinBox::FlyCard(Ref<Animator> animation) {
  constexpr float kFlightTime = 0.8f, kEndDepth = -1000;
  co_await Until([animation] { return animation->IsInState("CardActivated"); });
  const Ref<Node> card = animation->node->Parent();
  const Vec3 start = card->Position();
  for (float elapsed = 0; elapsed < kFlightTime;) {
    co_await NextFrame();
    elapsed += Time::UnscaledDelta();
    // Only the depth changes, so the card comes straight at the viewer.
    card->SetPosition(Lerp(start, Vec3(start.x, start.y, kEndDepth), elapsed / kFlightTime));
  }
  SetShown(animation, false);
}

// Runs on the HUD controller, so that the completion doesn't hang on this window staying shown.
void RewardWinBox::Complete(bool lingers) { LogicHUDController::Instance()->Start(RaiseCompletion(lingers)); }

Routine RewardWinBox::RaiseCompletion(bool lingers) {
  // Lets OnEnable finish before the handlers run, when the call came from there.
  co_await NextFrame();
  if (!AdvertWrapper::instance()->GetNextAd(AdvertWrapper::eRewardVideoType::FinishX2Video)) {
    AdvertWrapper::instance()->RequestInterstitialAd();
  } else if (lingers) {
    co_await RealSeconds(kLookAtReward);
  }
  OnCompleteReward();
}

}  // namespace karvoss
