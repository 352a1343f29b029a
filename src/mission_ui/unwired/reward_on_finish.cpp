/*
 * Runs the choice of a reward card from shuffle to payment. OnEnable loads the level's save and
 * starts Spawn, which opens the cards to taps when its animations end; a tap fixes the reward in
 * res, AnimationPlay reveals it, and ClickHandlerAward pays it and hides the node. ClickEnable and
 * IsClick keep out taps that come too early or twice. Two things in the save steer the next visit:
 * rewardBluePrint, the count of rewards taken on this level, and the BoxBluePrint flags, which
 * turn a taken blueprint into its substitute.
 */
#include "mission_ui/unwired/reward_on_finish.h"

#include "audio/music_manager.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/result/reward_grant.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"

namespace karvoss {
namespace {

constexpr int kCards = 3;
constexpr std::array kPickStates{"ChoseLeft", "ChoseMiddle", "ChoseRight"};
// The kinds that have a picture, in the order of the result's pictures, and the child of a face that shows
// each.
constexpr std::array<std::string_view, 7> kKinds{
    "Money", "Prem", "Fuel", "BluePrintFuel", "BluePrintEngine", "BluePrintArmor", "BluePrintDamage"};
constexpr std::array kFacePictures{3, 4, 5, 7, 8, 9, 10};
constexpr int kFaceAmount = 1;
constexpr int kResultAmount = 2;

int KindOf(const KVRewards::Reward& reward) {
  return static_cast<int>(std::ranges::find(kKinds, reward.TypeReward) - kKinds.begin());
}

void ShowAmount(Ref<Node> label, const KVRewards::Reward& reward) {
  label->SetActive(true);
  label->Get<UiText>()->text = fmt::format("+{}", reward.Suma);
}

}  // namespace

KV_REGISTER(RewardOnFinish);

void RewardOnFinish::OnEnable() {
  MANBaseManager::taskId = std::max(MANBaseManager::taskId, 0);
  // The save has to be in place before the faces are drawn, since GetIndexBox reads its box flags.
  save = ProgressCokies::levelSave().GetLevelByID(MANBaseManager::taskId);
  StartImageRewardMix();
  SetShown(ResultWindow, false);
  BackReward->SetActive(true);
  Start(Spawn());
}

void RewardOnFinish::OnStart() {
  for (int i = 0; i < std::ssize(ListButton); ++i)
    ListButton[i]->onClick += {this, [this, i] { ClickHandlerReward(i); }};
  for (const auto& button : {takeAward, takeAwardTab})
    button->onClick += {this, [this] { Start(ClickHandlerAward()); }};
}

void RewardOnFinish::StartImageRewardMix() {
  for (int i = 0; i < std::ssize(ListItemMission); ++i) {
    const Ref<Node> face = ListItemMission[i];
    SetAllShown(face->Children(), false);
    if (i >= std::ssize(running_mission::Task().rewards)) continue;
    const KVRewards::Reward& reward = RewardAt(GetIndexBox(i));
    if (KindOf(reward) == std::ssize(kKinds)) continue;
    face->Child(kFacePictures[KindOf(reward)])->SetActive(true);
    ShowAmount(face->Child(kFaceAmount), reward);
  }
}

Routine RewardOnFinish::Spawn() {
  ClickEnable = false;
  animations->Play("Spawn");
  co_await RealSeconds(animations->StateLength());
  if (NewAnimationMix) {
    const bool isFirstWin = ProgressCokies::levelSave().CountWonLevels() == 1 && save->rewardBluePrint == 0;
    SetShown(NewAnimationMix, true);
    NewAnimationMix->speed = 1;
    NewAnimationMix->Play("CardMixAnimation");
    // The length is read while the speed is 1 and then divided by the speed to come, so that the
    // wait fits the slowed shuffle: 3 seconds at 0.75 last 4.
    const float length = NewAnimationMix->StateLength();
    NewAnimationMix->speed = isFirstWin ? SpeedFirstWin : 1;
    co_await RealSeconds(length / NewAnimationMix->speed);
    SetShown(NewAnimationMix, false);
  }
  ClickEnable = true;
}

void RewardOnFinish::ClickHandlerReward(int index) {
  if (IsClick || !ClickEnable) return;
  ++ProgressCokies::Daily().chestsOpened.count;
  ++ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::BoxOpenWood)->MyValues;
  MusicManager::SetOpenBox();
  IsClick = true;
  res = GetIndexBox(GetRandsWins(index));
  Start(AnimationPlay(index));
}

// Boxes with steps are won in order: with StartValues 1, 2, 3 and one reward taken, step + 1 = 2
// wins index 1. After three there is no step 4, so the draw is among values below 3, indices 0 and
// 1. Where all values are 0 the tapped index itself is left out: tapping 1 of three draws 0 or 2.
int RewardOnFinish::GetRandsWins(int clickIndex) const {
  const std::vector<KVRewards::Reward>& rewards = running_mission::Task().rewards;
  const int step = save->rewardBluePrint;
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(rewards); ++i) {
    if (!IsNull() && rewards[i].StartValues == step + 1) return i;
    if (IsNull() ? i != clickIndex : rewards[i].StartValues < step) candidates.push_back(i);
  }
  if (candidates.empty()) return std::min(clickIndex, static_cast<int>(rewards.size()) - 1);
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

// A taken box 2 with two substitutes gives 3 + min(1, 2) = 4, so boxes beyond the last substitute
// share it. With no substitutes the box keeps its own number and is given again.
int RewardOnFinish::GetIndexBox(int imovirnist) const {
  const int substitutes = static_cast<int>(running_mission::Task().rewardSubstitute.size());
  const bool* taken = TakenFlag(imovirnist);
  return taken && *taken && substitutes > 0 ? kCards + std::min(substitutes - 1, imovirnist) : imovirnist;
}

bool RewardOnFinish::IsNull() {
  return std::ranges::all_of(running_mission::Task().rewards,
                             [](const auto& reward) { return reward.StartValues == 0; });
}

const KVRewards::Reward& RewardOnFinish::RewardAt(int result) {
  const SCRTasksRelations::TaskItem& task = running_mission::Task();
  return result < kCards ? task.rewards.at(result) : task.rewardSubstitute.at(result - kCards);
}

bool* RewardOnFinish::TakenFlag(int box) const {
  OpenBoxBluePrint& flags = save->BoxBluePrint;
  return box >= 0 && box < kCards ? std::array{&flags.BoxOne, &flags.BoxTwo, &flags.BoxThree}[box] : nullptr;
}

Routine RewardOnFinish::AnimationPlay(int card) {
  SetShown({takeAward, takeAwardTab}, false);
  const KVRewards::Reward& reward = RewardAt(res);
  ShowOnly(Rewards, KindOf(reward));
  ShowAmount(ImageWin->Child(kResultAmount), reward);
  // The flag is set when the card is revealed, not when the reward is taken. res was fixed at the
  // tap, so this win still pays the blueprint, and the substitute replaces it from the next visit
  // on. For a substitute TakenFlag gives null, and nothing is marked.
  if (bool* taken = TakenFlag(res); taken && IsStatBlueprint(reward.TypeReward)) *taken = true;
  animations->Play(kPickStates.at(card));
  co_await RealSeconds(animations->StateLength());
  SetShown({ResultWindow, ImageWin}, true);
  MusicManager::SoundRewardInBox();
  co_await RealSeconds(ResultWindow->StateLength());
  SetShown(takeAwardTab, true);
}

Routine RewardOnFinish::ClickHandlerAward() {
  // Both award buttons lead here, so the exchange turns away a second tap while the first still
  // waits on the animation.
  if (std::exchange(isOneReward, true)) co_return;
  MusicManager::SetButtonMusic();
  IsClick = ClickEnable = false;
  TakeReward->SetTrigger("TakeCard");
  co_await RealSeconds(TakeReward->StateLength());
  co_await NextFrame();
  GrantFinishReward(RewardAt(res).TypeReward, RewardAt(res).Suma);
  ++save->rewardBluePrint;
  BackReward->SetActive(false);
  isOneReward = false;
  // Started on the HUD controller rather than here, as the next line hides this node.
  LogicHUDController::Instance()->Start(Deactivate());
  node->SetActive(false);
}

Routine RewardOnFinish::Deactivate() {
  co_await NextFrame();
  const Ref<AdvertWrapper> adverts = AdvertWrapper::instance();
  if (!adverts->GetNextAd(AdvertWrapper::eRewardVideoType::FinishX2Video)) adverts->RequestInterstitialAd();
  LogicHUDController::Instance()->ActiveFinishButton(true);
  SetShown(LogicHUDController::Instance()->HUD->ResetFinich, false);
}

}  // namespace karvoss
