// The display's bars, counters, timers and markers.
#include "mission/managers/base_manager.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/indicators/car_bars.h"
#include "mission_ui/indicators/gui_damage_number.h"
#include "mission_ui/indicators/health_bars.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

// Above 1, the player's bar looks a little worse than things are.
constexpr float kPlayerBarExponent = 1.2f;

// An empty whole gives 0 and not a division by zero, so a car without a booster shows an empty
// bar. 30 of 120 gives 0.25.
float Share(float part, float whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

// Reads the player's values in every frame, so nothing has to report fuel, health or rockets to
// the display. Until there is a player the bars stay as they are.
void LogicHUDController::OnFrame() {
  if (!player) return;
  SetCountRocket(player->_rockets);
  HUD->SetFuelBar(Share(player->benzineCapacity, player->startCapacity));
  HUD->SetBoosterHpBar(Share(player->boosterHp, player->startHpBoost));
  HUD->SetBoosterFuelBar(Share(player->boosterFuel, player->startCapacity));
  SetHpBar(Share(player->_currentHealth, player->health));
}

void LogicHUDController::SetCountRocket(int n) {
  // The exchange stores the new count and compares the old one, so the counter is written only
  // when it changes.
  if (std::exchange(LastRockets, n) != n) HUD->SetVisibleCountRocket(n);
}

// The overlays are only written when the health has changed.
void LogicHUDController::SetHpBar(float value) {
  // The overlays grow stronger as health falls: at a quarter of the health their alpha is 0.75.
  if (std::exchange(lastAlpha, 1 - value) != 1 - value) {
    for (const Ref<UiImage>& overlay : HUD->ListAnimation) overlay->color.a = lastAlpha;
  }
  // Half the health shows as about 0.44 of the bar, while empty and full stay exact.
  HUD->SetHpBar(std::pow(value, kPlayerBarExponent));
}

void LogicHUDController::RegisterPlayerCar(Ref<CONDamageActor> car) { carBars->RegisterPlayer(*car); }
void LogicHUDController::RegisterBoosterPlayerCar(float coef) { carBars->RegisterPlayerBooster(coef); }
void LogicHUDController::RegisterProgress(Ref<CONDamageActor> car) { carBars->RegisterEnemy(car); }
void LogicHUDController::UpdateProgressPositions(Ref<Camera> maincam) { carBars->Follow(*maincam, player); }

void LogicHUDController::RegisterSupport(Ref<CONDamageActor> car, Ref<CONPlayerControlls> issupportcar) {
  carBars->RegisterSupport(car, issupportcar);
}

void LogicHUDController::CreateBossPbr(int bossOrder, Ref<CONDamageActor> actor) {
  if (!actor) return;
  bossHpBar->SetPbr(true);
  bossHpBar->SetPortrait(bossOrder);
  bossHpBar->ProgressHealth(1);
  bossHpBar->actor = actor;
}

// Each call adds a marker and moves none. The first call uses the hidden original; once that is
// active, later calls place copies of it beside it, so three calls give three markers.
void LogicHUDController::SetEnemyProgress(float pos) {
  const Ref<UiScrollBar> first = HUD->EnemyPosition;
  const Ref<UiScrollBar> marker = first->node->IsActive() ? Instantiate(first, first->node->Parent()) : first;
  marker->node->SetActive(true);
  marker->SetValue(pos);
}

void LogicHUDController::SetProgressBar(float value) { HUD->SetProgressBar(value); }
void LogicHUDController::SetAllyProgressBar(float value) { HUD->AllyBar->SetValue(value); }
void LogicHUDController::EnableAllyProgreesBar() { SetShown(HUD->AllyBar, true); }
void LogicHUDController::SetTheftAutoPosition(float value) { HUD->TheftAuto->SetValue(value); }
void LogicHUDController::ShowTheftAuto(bool show) { SetShown(HUD->TheftAuto, show); }
void LogicHUDController::SetStateTimer(bool stateTimer) {
  SetShown({HUD->VisibleTimer, HUD->AnimatorTimer}, stateTimer);
}

// Does nothing while the timer is hidden. A negative time hides it, and further calls are then
// ignored until SetStateTimer shows it again.
void LogicHUDController::SetTimer(float sec) {
  if (!HUD->VisibleTimer->node->IsActive()) return;
  if (sec < 0) return SetStateTimer(false);
  if (TakeNewSecond(sec)) HUD->VisibleTimer->text = MinutesAndSeconds(sec);
  // The animator gets the exact time on each call, the text only when the shown second changes.
  HUD->AnimatorTimer->SetFloat("Time", sec);
}

void LogicHUDController::SetDeathMatch(float time, bool show) {
  if (TakeNewSecond(time)) HUD->SetDeathMatch(show, MinutesAndSeconds(time));
}

bool LogicHUDController::TakeNewSecond(float seconds) {
  const int second = TruncateToInt(seconds) % 60;
  return std::exchange(_lastSec, second) != second;
}

void LogicHUDController::SetKills(int count) { HUD->SetKills(count, count != 0); }
void LogicHUDController::SetCountKilsEnemy(int count) { HUD->SetCountKilsEnemy(count); }
void LogicHUDController::SetTaskInHUD() { HUD->SetTaskBar(running_mission::ShownObjective()); }
void LogicHUDController::ComboKillsVisibleEffect(int value) { HUD->SetVisibleComboKills(value); }
void LogicHUDController::SetPlayerDamage(int value) { HUD->SetPlayerDamage(value); }

void LogicHUDController::NameMission() {
  // Without a task there is no name or number to read, and the labels keep their text.
  if (!MANBaseManager::task) return;
  HUD->MissionName->text = running_mission::Name();
  HUD->MissionNumber->text = running_mission::Number(HUD->LocalozadMissionNumber->key);
}

void LogicHUDController::SetDamageEnemy(Ref<Node> target, Ref<Camera> camera, float damage,
                                        eTypeDamage typeDamage) {
  // The numbers are a fixed pool, and an inactive one counts as free. When all are in use the hit
  // shows no number, so a burst of hits creates no new nodes.
  const auto free =
      std::ranges::find_if(damageNumbers, [](const auto& number) { return !number->node->IsActive(); });
  if (free != damageNumbers.end())
    (*free)->RegisterObj(target, node->Get<UiRect>(), camera, TruncateToInt(damage), typeDamage);
}

void LogicHUDController::PeriodDamage() {
  takingPeriodDamage = true;
  // A second blink over an unfinished one would take red for the border's own colour.
  if (!blinking_.IsRunning()) blinking_ = Start(BlinkWhileHurt());
}

// The flag is looked at only between blinks, so clearing it lets the blink under way finish and
// the border gets its own colour back.
Routine LogicHUDController::BlinkWhileHurt() {
  while (takingPeriodDamage) co_await HUD->BlickRedHealthBar();
}

void LogicHUDController::AddFuel() { Start(FlashFuel()); }
void LogicHUDController::AddRocket() { HUD->AnimatorRocketAdd->SetTrigger("AddRocket"); }

// The bool stays up until the end of the frame, which gives the animator time to see it, and then
// drops so that the animation can be asked for again.
Routine LogicHUDController::FlashFuel() {
  HUD->AnimationFuel->SetBool("AddFuel", true);
  co_await EndOfFrame();
  HUD->AnimationFuel->SetBool("AddFuel", false);
}

}  // namespace karvoss
