/*
 * Fills the saloon's dialog for an offer or a reward and types out the giver's line. Each offer or
 * reward goes through Open, which resets what the last one left, then fills the prizes and ends in
 * Say, which starts the Texts routine. Texts holds or frees the accept button and, once the line
 * is complete, starts the delayed pulse. Both routines are kept in handles, so that a new line or
 * Close can stop them before they touch the button again.
 */
#include "hub/saloon/giver_dialog.h"

#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/config/daily_tables.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "hub/saloon/saloon_rewards.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr float kWaitingAlpha = 0.5f;  // Of the accept button while a line is typed that it must wait for.
constexpr float kPulseDelay = 1;       // Seconds after the line, before the accept button beckons.

std::string RandomLine(const std::vector<std::string>& keys) {
  // The list must not be empty, as at() then has no valid position to return.
  return MANLocalizationManager::GetWordOrKey(keys.at(Random::Range(0, static_cast<int>(keys.size()))));
}

// The rest of the line is there but transparent, so that words do not jump from line to line as it grows.
std::string PartlyTyped(std::string_view line, size_t letters) {
  // Letters are counted in code points but the line is cut in bytes: two letters of "né!" take
  // three bytes, so the transparent rest begins at byte 3.
  const std::string_view typed = FirstCodePoints(line, letters);
  return fmt::format("{}<color=#00000000>{}</color>", typed, line.substr(typed.size()));
}

}  // namespace

KV_REGISTER(FBSaloonComplete, GiverDialog);

void FBSaloonComplete::Init(const Mission& mission) {
  node->SetActive(false);
  // Open has to come before this, since it hides the counter that is shown here for a mission in
  // stages whose reward is still due.
  if (Campaign::IsMultiStage(*mission.task) && mission.save->isOpen && !mission.save->winRewardSalon) {
    InitBluePrints(mission.save->rewardBluePrint, static_cast<int>(mission.task->rewards.size()));
  }
}

void FBSaloonComplete::InitBluePrints(int done, int needed) {
  node->SetActive(true);
  need->text = fmt::format(" {}/{}", done, needed);
}

void GiverDialog::OnCreate() {
  // This only raises a flag. The typing loop sees it when its current wait ends, then shows the
  // whole line.
  skipText->onClick += {this, [this] { isSkip = true; }};
}

void GiverDialog::Open(Ref<Node> acceptLabel, const std::string& nameKey, const std::string& number) {
  node->SetActive(true);
  // The line of the previous dialog may still be sounding.
  MusicManager::StopTextDial();
  for (const Ref<Node>& label : {AcceptTxt, RewardTxt, ContinueTxt}) label->SetActive(label == acceptLabel);
  _fuelUse->node->SetActive(acceptLabel != RewardTxt);
  fbcomplete->node->SetActive(false);
  missionName->text = MANLocalizationManager::GetWordOrKey(nameKey);
  _missionNumber->text = number.empty() ? "" : FillIn(MANLocalizationManager::GetWord(_missionText), number);
}

void GiverDialog::ShowOffer(const Mission& mission) {
  const SCRTasksRelations::TaskItem& task = *mission.task;
  const bool isBegun = Campaign::IsMultiStage(task) && mission.save->isOpen &&
                       mission.save->rewardBluePrint <= ProgressCokies::Levels::kLastBoxStep;
  Open(isBegun ? ContinueTxt : AcceptTxt, task.realNameMission, task.indexMapNumber);
  // The result is not needed here: a player short of fuel still gets the offer, with the price in
  // the other colour.
  ShowPrice(task);
  // A daily task takes its counter, prizes and line from the run, not from the task.
  if (task.dailyTask) return ShowDailyOffer();
  fbcomplete->Init(mission);
  ShowRewards(task.rewardInSalon);
  Say(MANLocalizationManager::GetWord(task.dialog), true);
}

void GiverDialog::ShowDailyOffer() {
  const SCRSaloonDailyTask& config = *ConfigLoader::SaloonTask();
  // Before the run begins, the goal follows the number of open daily missions. SaloonMan fixes it
  // on accepting: with 3 open then, one win reads 1/3 even if more open later.
  const auto& run = ProgressCokies::levelSave().saloonDayliTask;
  const int needed =
      run.initDayliMission ? run.countInitMission : ProgressCokies::levelSave().GetOpenDayliTask();
  fbcomplete->InitBluePrints(run.countWin, needed);
  ShowRewards(SaloonRewards::ForDailyRun(needed));
  Say(!run.initDayliMission   ? RandomLine(config.startDialog)
      : run.countWin < needed ? RandomLine(config.intermediateDialog)
                              : "",
      true);
}

void GiverDialog::ShowReward(const SCRTasksRelations::TaskItem& task) {
  Open(RewardTxt, task.realNameMission, task.indexMapNumber);
  ShowRewards(task.rewardInSalon);
  Say(MANLocalizationManager::GetWord(task.rewardDialog), false);
}

void GiverDialog::ShowDailyReward() {
  const SCRSaloonDailyTask& config = *ConfigLoader::SaloonTask();
  Open(RewardTxt, config.nameMission, "");
  // The count is read from the saved run, so this must be shown before collecting the reward,
  // which clears the run.
  ShowRewards(SaloonRewards::ForDailyRun(ProgressCokies::levelSave().saloonDayliTask.countInitMission));
  Say(RandomLine(config.finishDialog), false);
}

void GiverDialog::Hide() {
  node->SetActive(false);
  MusicManager::StopTextDial();
}

void GiverDialog::Close() {
  // Left running, the typing would end by setting the button's alpha back to 1 and starting the
  // pulse.
  TextStart.Stop();
  _animationStartBnt.Stop();
  Hide();
  _startButtonCanvas->alpha = 0;
}

bool GiverDialog::ShowPrice(const SCRTasksRelations::TaskItem& task) {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  const int price = Campaign::FuelPrice(task);
  // Fuel equal to the price is enough: 5 pays for 5.
  const bool canPay = progress.InfinityFuel || progress.countFuel >= price;
  CountFuelTxt->text = fmt::format("-{}", price);
  CountFuelTxt->color = canPay ? _okFuel : _noFuel;
  return canPay;
}

void GiverDialog::PlayFuelUse() { _fuelUse->SetTrigger("Fuel"); }

void GiverDialog::ShowRewards(const std::vector<KVRewards::Reward>& rewards) {
  // The last dialog may have filled more slots than this one will. PrizeZone needs at least as
  // many children as there are rewards.
  for (const Ref<Node>& slot : PrizeZone->Children()) slot->SetActive(false);
  for (int i = 0; i < std::ssize(rewards); ++i) {
    // Picture and amount both come from the substitute, whose type must have an entry in the
    // reward table.
    const KVRewards::Reward reward = SaloonRewards::Substituted(rewards[i]);
    const Ref<Node> slot = PrizeZone->Child(i);
    slot->SetActive(true);
    slot->Child(0)->Get<UiImage>()->picture =
        ConfigLoader::TypeReward()->FindReward(reward.TypeReward)->Image;
    slot->GetInChildren<UiText>()->text = fmt::format("+{}", reward.Suma);
  }
}

void GiverDialog::Say(std::string line, bool holdsAccept) {
  // Two routines typing at once would overwrite each other's text.
  TextStart.Stop();
  TextStart = Start(Texts(std::move(line), holdsAccept));
}

// A reward's line holds nothing back, and shows the button at full strength even after a closed dialog left
// it faded out.
Routine GiverDialog::Texts(std::string line, bool holdsAccept) {
  isSkip = false;
  // A pulse still waiting from the previous line would otherwise start while this one is being
  // typed.
  _animationStartBnt.Stop();
  if (const Ref<Animator> pulse = accept->node->Get<Animator>()) {
    pulse->Rebind();
    pulse->SetEnabled(false);
  }
  skipText->node->SetActive(holdsAccept);
  accept->interactable = !holdsAccept;
  _startButtonCanvas->alpha = holdsAccept ? kWaitingAlpha : 1;
  MusicManager::TextSaloonDial();
  // Starting at zero letters lays out the whole line unseen first. At the default delay, a line of
  // three letters is complete after 0.6 seconds and frees the accept button after 0.8.
  for (size_t letters = 0; letters < CountCodePoints(line) && !isSkip; ++letters) {
    _dialog->text = PartlyTyped(line, letters);
    co_await Seconds(letterDelay);
  }
  _dialog->text = line;
  co_await Seconds(letterDelay);
  accept->interactable = true;
  _startButtonCanvas->alpha = 1;
  skipText->node->SetActive(false);
  MusicManager::StopTextDial();
  _animationStartBnt = Start(AnimationButtonAccept());
}

Routine GiverDialog::AnimationButtonAccept() {
  co_await RealSeconds(kPulseDelay);
  if (const Ref<Animator> pulse = accept->node->Get<Animator>()) pulse->SetEnabled(true);
}

}  // namespace karvoss
