/*
 * Runs the daily chest window from opening to payout. Init loads the cards of the current box and
 * then takes one of two ways: a fresh draw, which waits for a tap on a chest, or a prize already
 * drawn and kept in the save. Both meet in Reveal, which binds the take buttons, and ClickHandler
 * pays and closes. The index in reward ties these steps together and refers to cards_ in table
 * order.
 */
#include "events/chest/gui_daily_rewards.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/config/daily_tables.h"
#include "core/save/game_mission.h"
#include "events/common/widgets.h"
#include "hub/logic_cross_menu.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

constexpr int kBoxesADay = 3;

}  // namespace

KV_REGISTER(GUIDailyRewards);

void GUIDailyRewards::Init(Callback<> close) {
  onClose = std::move(close);
  node->SetActive(true);
  clickedChest = false;
  // Drops handlers left from an earlier showing that was closed before Take.
  ClearTakeButtons();

  // The count of opened boxes chooses the box, 0 to 2; a count of 3, with the day finished, stays
  // on the last one.
  const int box = std::clamp(ProgressCokies::gamesMission().countOpenBox, 0, kBoxesADay - 1);
  LoadMixCards(box);
  for (const Ref<Node>& piece : materialsBox) ShowOnly(piece->Children(), box);
  BindChests(boxReward, {this, &GUIDailyRewards::ClickChest});
  const int kept = ProgressCokies::gamesMission().drawnPrize;
  // Outside the cards means no usable prize: -1 after a payout, or an index that a shorter table
  // no longer has.
  if (kept < 0 || kept >= std::ssize(cards_)) {
    Start(Spawn());
    return;
  }
  reward = kept;
  // The prize is already fixed, so taps on the chests are ignored.
  clickedChest = true;
  Start(ShowKeptPrize());
}

void GUIDailyRewards::OnDisable() { CardObj->SetActive(false); }

void GUIDailyRewards::ClearTakeButtons() const {
  for (const Ref<UiButton>& button : {takeAward, takeAwardTint}) button->onClick.Clear();
}

void GUIDailyRewards::LoadMixCards(int box) {
  const auto day = ConfigLoader::DailyRewardNew()->GetReward(ProgressCokies::gamesMission().daydailyreward);
  const std::array boxes{&day->boxder, &day->boxsilver, &day->boxgold};
  cards_.clear();
  for (const SCRDailyRewardNew::DailyReward& card : *boxes[box]) cards_.push_back({card.reward, card.count});
  myreward = cards_;
  // Only the copy on show is shuffled. The saved index points into cards_, which must keep the
  // table's order, or a kept prize would come back as another card.
  Shuffle(myreward);
  for (size_t i = 0; i < myreward.size(); ++i) myreward[i].ShowInSlot(contents.at(i));
}

Routine GUIDailyRewards::Spawn() {
  co_await PlayThrough(AninChest, "Spawn");
  AnimCardMix->node->SetActive(true);
  co_await PlayThrough(AnimCardMix, "CardMixAnimation");
  // Taps count only from here, once the chests have appeared and the cards are mixed.
  blockSpawn = false;
  canClick = true;
}

void GUIDailyRewards::ClickChest(int chest) {
  if (blockSpawn || clickedChest || !canClick) return;
  MusicManager::SetOpenBox();
  clickedChest = true;
  Start(ShowReward(chest));
}

// The chest that was tapped chooses the animation, and chance the prize. The save keeps the prize from here
// on, so that a game left before Take shows it again rather than drawing anew.
Routine GUIDailyRewards::ShowReward(int chest) {
  AnimCardMix->node->SetActive(false);
  // One number for each chest, from 0; cards_ must hold at least as many cards, or the lookup in
  // Reveal throws.
  reward = Random::Range(0, static_cast<int>(boxReward.size()));
  ProgressCokies::gamesMission().drawnPrize = reward;
  ProgressCokies::Commit();
  co_await Reveal(chest);
}

// A prize that was shown before the game was left. No chest was tapped since, so the middle one opens.
Routine GUIDailyRewards::ShowKeptPrize() {
  co_await PlayThrough(AninChest, "Spawn");
  blockSpawn = false;
  co_await Reveal(1);
}

Routine GUIDailyRewards::Reveal(int chest) {
  takeAward->node->SetActive(false);
  cards_.at(reward).ShowAsPrize(ItemObj, Rewards);
  co_await PlayThrough(AninChest, ChoiceState(chest));
  co_await RevealCard(CardObj, AnimTakereward);
  // Bound only after both animations, so an early tap on Take does nothing.
  for (const Ref<UiButton>& button : {takeAward, takeAwardTint})
    OnClick(button, {this, &GUIDailyRewards::ClickHandler});
}

void GUIDailyRewards::ClickHandler() {
  ProgressCokies::GameMission& day = ProgressCokies::gamesMission();
  MusicManager::SetButtonMusic();
  // Cleared before the payout, so a second tap on either button cannot grant the prize twice.
  ClearTakeButtons();
  // The count goes up first: the third box takes it from 2 to 3 and closes the day.
  if (++day.countOpenBox >= kBoxesADay) day.claimedDayliReward = true;
  // Without this reset the next Init would show the same prize again.
  day.drawnPrize = -1;
  AnimTakereward->SetTrigger("TakeReward");
  const FlyIns flyIns = cards_.at(reward).Grant();

  node->SetActive(false);
  if (const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance()) hub->ActiveMarkerCrossMenu();
  onClose();
  // Played last, after the window is hidden and its owner has been told, from the local copy that
  // Grant returned.
  PlayFlyIns(flyIns);
}

}  // namespace karvoss
