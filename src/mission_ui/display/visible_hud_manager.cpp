/*
 * Writes the mission's values into the display's elements: bar fills, labels, arrows and animator
 * triggers. Most changes happen at once when a setter is called, while two frame hooks keep
 * derived elements current: the progress marker copies its bar, and the kill labels are filled in
 * again from the remaining count. For an objective that counts kills, SetTaskBar must come before
 * SetCountKilsEnemy, because it loads the target and finds the labels that the frame hook writes
 * to.
 */
#include "mission_ui/display/visible_hud_manager.h"

#include "audio/music_manager.h"
#include "mission_ui/briefing/gui_briefing_game.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/dialogue/gui_dialogue_controller.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/indicators/health_bars.h"
#include "mission_ui/result/finish_window.h"
#include "platform/animation/animator.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// The child of the task panels that tells of an objective; -1 when none does.
int PanelOf(TaskType task) {
  // A position in this list is used as a child index in both task panels, so the order must match
  // the layout: KillBoss gives 2, the third child.
  constexpr std::array kPanels{TaskType::ToFinish, TaskType::KillEnemies, TaskType::KillBoss,
                               TaskType::Support,  TaskType::Time,        TaskType::KillEnemiesByTime};
  const auto found = std::ranges::find(kPanels, task);
  return found == kPanels.end() ? -1 : static_cast<int>(found - kPanels.begin());
}

}  // namespace

KV_REGISTER(VisibleHUDManager);

void VisibleHUDManager::OnFrame() {
  // The marker reads the fill back from the bar, so it follows the bar whoever last changed it.
  if (ProgressBar) MyPos->SetValue(ProgressBar->Fill());
}

// The two labels go back to their templates whenever they are shown or the language changes.
void VisibleHUDManager::OnLateFrame() {
  // Until a kill objective is set, the four label references below are empty and must not be
  // touched.
  if (!killsEnemy) return;
  needText->text = FillIn(LocalizedMission->Word(), LastCountKills);
  needTextPause->text = FillIn(LocalizedMissionPause->Word(), LastCountKills);
}

void VisibleHUDManager::SetHpBar(float value) {
  if (HpBarImage) HpBarImage->SetFill(value);
}

// A booster that is spent, or was never taken, leaves nothing over the health bar: its empty frame would hang
// there as a dark speck.
void VisibleHUDManager::SetBoosterHpBar(float value) {
  if (!BoosterHpProgress) return;
  BoosterHpProgress->SetFill(value);
  SetShown(ParentOf(BoosterHpProgress), value > 0);
}

void VisibleHUDManager::SetFuelBar(float value) {
  if (!FuelImage) return;
  FuelImage->SetFill(value);
  // The animator gets the same 0..1 value as the bar. It is not tested for null, so a display with
  // FuelImage needs AnimationFuel too.
  AnimationFuel->SetFloat("Fuel", value);
}

void VisibleHUDManager::SetBoosterFuelBar(float value) {
  if (BoosterFuelProgress) BoosterFuelProgress->SetFill(value);
}

void VisibleHUDManager::SetProgressBar(float value) {
  if (ProgressBar) ProgressBar->SetFill(value);
}

void VisibleHUDManager::SetKills(int count, bool withAnim) {
  if (withAnim) AnimationKills->SetTrigger("killCount");
  textCount->SetNumber(count);
}

void VisibleHUDManager::SetVisibleCountRocket(int count) {
  // With no rockets left both buttons fade to half opacity; with 3 they are fully opaque.
  groupRocket->alpha = groupRocket1->alpha = count != 0 ? 1 : 0.5f;
  CountRockets->SetNumber(count);
}

void VisibleHUDManager::SetPlayerDamage(int value) {
  damageParent->SetActive(true);
  damageText->text = fmt::format("{}%", value);
}

void VisibleHUDManager::SetDeathMatch(bool visible, const std::string& timer) {
  if (!DeathMatchTimer) return;
  DeathMatchTimer->text = timer;
  SetShown(DeathMatchTimer, visible);
}

void VisibleHUDManager::SetVisibleTutorialArrow(bool value, TRGTutorial::eTypeTutorialTip type) {
  // The order must follow the values of eTypeTutorialTip, which serve as indices. A value past the
  // fifth makes at() throw instead of reading beyond the array.
  const std::array arrows{tutorialGas, tutorialBrake, tutorialTurret, tutorialRocket, tutorialEndObject};
  arrows.at(static_cast<size_t>(type))->SetActive(value);
}

void VisibleHUDManager::SetVisibleComboKills(int count) {
  if (!ComboKills) return;
  // The label is looked for among hidden children as well, since it may be inactive between
  // combos.
  ComboKills->node->GetInChildren<UiText>(Hidden::Include)->text = fmt::format("{}x", count);
  ComboKills->SetTrigger("Combo");
}

// Fades the border to red and back in 0.4 seconds: halfway at 0.1, fully red at 0.2, its own
// colour again at 0.4. That colour is read at the start, so the border must be at rest when a
// blink begins.
Routine VisibleHUDManager::BlickRedHealthBar() {
  constexpr float kHalfBlink = 0.2f;
  const Color own = BorderHealthBar->color, red{1, 0, 0, own.a};
  for (float elapsed = 0; elapsed < 2 * kHalfBlink; elapsed += Time::Delta()) {
    BorderHealthBar->color = Lerp(own, red, PingPong(elapsed / kHalfBlink, 1));
    co_await NextFrame();
  }
  // The last step of the loop rarely lands exactly on the end, so the colour is put back outright.
  BorderHealthBar->color = own;
}

void VisibleHUDManager::SetTaskBar(TaskType task) {
  const int panel = PanelOf(task);
  ShowOnly(TaskParent->Children(), panel);
  ShowOnly(TaskParentPause->Children(), panel);
  // The panel becomes a child index here, so an objective that counts kills must also appear in
  // kPanels.
  if (MANTaskManager::CountsKills(task)) SetDestroyEnemiesChild(panel);
}

void VisibleHUDManager::SetDestroyEnemiesChild(int child) {
  LocalizedMission = TaskParent->Child(child)->GetInChildren<LocalizedText>();
  LocalizedMissionPause = TaskParentPause->Child(child)->GetInChildren<LocalizedText>();
  // The first label lives in the briefing window, not in the task panel, although its template
  // comes from the panel.
  needText = LogicHUDController::Instance()->brifWindows->MissionName();
  needTextPause = LocalizedMissionPause->node->Get<UiText>();
  CountKills = LastCountKills = running_mission::Task().needValue;
  // Set last, once the labels, templates and counts that OnLateFrame relies on are in place.
  killsEnemy = true;
}

// With a target of 10, a count of 3 leaves 7, and a count of 10 leaves 0 and calls the music.
// Counts beyond the target are ignored, so the remainder never turns negative.
void VisibleHUDManager::SetCountKilsEnemy(int count) {
  if (count == CountKills) MusicManager::OnTask();
  if (count <= CountKills) LastCountKills = CountKills - count;
}

}  // namespace karvoss
