/*
 * Runs the window of the day's missions and the reward for finishing them. Rows are filled from
 * the day's plan and the saved records, and a row's last claim raises the day counter, from which
 * the claim button and progress bar are redrawn. Claiming the day reward closes its record first,
 * then shows the card and pays, which may lead on to the garage. A day that changes while the
 * window is open is rolled over from the frame update, before the countdown is worked out.
 */
#include "events/daily_missions/gui_week_game_tasks.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/scr_substitute_blue_print.h"
#include "core/remote/kv_game_config.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/shop.h"
#include "events/common/prizes.h"
#include "events/common/widgets.h"
#include "events/daily_missions/gui_game_mission_item.h"
#include "events/daily_missions/gui_week_game_reward.h"
#include "events/panel/event_actions.h"
#include "garage/model/gui_garage_model.h"
#include "hub/logic_cross_menu.h"
#include "platform/maths/scalar.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using DayMission = SCRDailyMission::DailyMission;
using Kind = SCRDailyMission::eTypeTask;

constexpr float kGarageDelay = 1;  // Real seconds.
constexpr const char* kComeBackTomorrow = "missions.tomorrow";
constexpr const char* kComeBackOn = "missions.comeBackOn";

ProgressCokies::GameMission& Day() { return ProgressCokies::gamesMission(); }

const std::vector<DayMission>& TodaysPlan() {
  return ConfigLoader::WeekMission()->days.at(Day().dayTask).missions;
}

// The day reward is a row of the plan, and its record counts the other rows that have been finished.
Found<const DayMission> DayReward() { return FindBy(TodaysPlan(), &DayMission::typeTask, Kind::Complete); }

// MyValues in this record is the number of finished missions, and isComplete means that the day
// reward is settled.
GUIGameMissionItem::Record& DayCounter() { return *Day().GetMission(Kind::Complete); }

bool IsLimitedCarOnOffer() { return KVGameConfig::CountDaysLeft() > 0; }

// The plan, with a substitute for whatever the player has run out of.
std::vector<DayMission> TodaysMissions() {
  std::vector<DayMission> missions;
  for (const DayMission& planned : TodaysPlan()) {
    // These rows reward finishing the others, so they get no row of their own in the list.
    if (planned.HasCompleteOrCompliteFb()) continue;
    const int needed = planned.needValue.at(0) - Day().GetMission(planned.typeTask)->CountComplited;
    const bool isPossible = ProgressCokies::GameMission::CheckHasAvailable(planned.typeTask, needed);
    // The substitute goes into the returned copy only; the loaded plan stays as configured.
    missions.push_back(isPossible ? planned : ConfigLoader::WeekMission()->MissionChange(planned));
  }
  return missions;
}

}  // namespace

KV_REGISTER(GUIWeekGameTasks);

void GUIWeekGameTasks::OnEnable() {
  // Added on each opening and removed in Close, so the back action lasts only as long as the
  // window is up.
  AddBackAction({this, &GUIWeekGameTasks::Close});
  Refresh();
}

void GUIWeekGameTasks::OnStart() {
  for (const auto& button : {closebtn, closebtnTab}) OnClick(button, {this, &GUIWeekGameTasks::Close});
  OnClick(ClaimeBtn, {this, &GUIWeekGameTasks::GetMyReward});
}

void GUIWeekGameTasks::OnFrame() {
  // Comes first so that the lines below read the save after the rollover.
  if (Day().IsNewDay()) RollDay();
  // Midnight after the day in play, not after the device's today: a beginDate of 10 March 14:00
  // gives 11 March 00:00.
  const DateTime nextDay = Day().beginDate.Date().AddDays(1);
  timeText->text = Duration((nextDay - Clock::LocalNow()).TotalSeconds());
  const std::optional<DateTime> behindUntil = Day().IsClockBehind() ? std::optional(nextDay) : std::nullopt;
  ShowWaitOrClockBehind(clockBehind, countdown, behindUntil);
  ShowWhenToComeBack(behindUntil);
}

// Named by its day while the clock is behind, as in the header: the device's tomorrow may still be a day
// of the same missions. Written every frame, as the header is, so that the date follows the language.
void GUIWeekGameTasks::ShowWhenToComeBack(std::optional<DateTime> newMissionsOn) const {
  // The label is visible only in some states of the window; a hidden one needs no text.
  if (!comeBack->node->IsActive()) return;
  if (!newMissionsOn) return comeBack->SetKey(kComeBackTomorrow);
  comeBack->FillIn(DateInWords(*newMissionsOn));
  comeBack->SetKey(kComeBackOn);
}

void GUIWeekGameTasks::Close() {
  node->SetActive(false);
  RemoveBackAction({this, &GUIWeekGameTasks::Close});
  onClose();
}

// The hub will see no new day after this, so all that it would roll over is rolled over here.
void GUIWeekGameTasks::RollDay() {
  Day().Refresh();
  ProgressCokies::HalloweenEvent().Refresh();
  // The window can stand in a scene without the hub, so the hub is optional here.
  if (const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance()) hub->SetMaterialBox();
  Refresh();
}

void GUIWeekGameTasks::Refresh() {
  ShowCard();
  FillRows();
  UpdateCompleteStat();
}

void GUIWeekGameTasks::ShowCard() {
  // Card 0 is for the limited car while its offer runs, card 1 for the rest of the time.
  _currentCar = IsLimitedCarOnOffer() ? 0 : 1;
  for (int i = 0; i < std::ssize(cards); ++i) {
    const ObjectCard& card = cards[i];
    SetShown({card.image, card.text, card.rewardImage, card.textImage}, i == _currentCar);
  }
}

void GUIWeekGameTasks::FillRows() {
  const std::vector<DayMission> missions = TodaysMissions();
  while (items.size() < missions.size()) items.push_back(AddRow());
  // Rows are reused and not removed: with five rows and a plan of four, the fifth is hidden and
  // kept for a longer day.
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->node->SetActive(i < missions.size());
    if (i < missions.size()) items[i]->Init(Day().GetMission(missions[i].typeTask), missions[i]);
  }
  // The prototype only serves to be copied, and CopyRow turns each copy on by itself.
  prototype->node->SetActive(false);
  UiRect::Of(containerObject)->SetAnchoredPosition({});
}

Ref<GUIGameMissionItem> GUIWeekGameTasks::AddRow() {
  const Ref<GUIGameMissionItem> row = CopyRow(prototype, fmt::format("Mission{}", items.size() + 1));
  // Subscribed once, when the row is made. FillRows gives the same row new missions later, so
  // subscribing there would count one finished mission several times.
  row->OnComplete += {this, [this, row] { MissionCompleted(row); }};
  return row;
}

void GUIWeekGameTasks::MissionCompleted(Ref<GUIGameMissionItem> row) {
  // Raised before the redraws below, which read it. The row calls this from within its own claim,
  // just before its prize is paid.
  ++DayCounter().MyValues;
  for (const Ref<GUIGameMissionItem>& item : items) item->Refresh();
  UpdateCompleteStat();
  rewardWindows->Init(row->Mission());
}

void GUIWeekGameTasks::UpdateCompleteStat() {
  const Found<const DayMission> reward = DayReward();
  if (!reward) return;
  GUIGameMissionItem::Record& counter = DayCounter();
  const int target = reward->needValue.at(0);
  const bool carDone = counter.isComplete || HasAllBlueprints(FeaturedCar());
  // A car that needs no more blueprints leaves nothing to claim.
  if (carDone && counter.MyValues == target) counter.isComplete = true;

  // Worked out after the line above may have closed the record, so a finished car does not light
  // up the claim button.
  const bool claimable = !counter.isComplete && counter.MyValues >= target;
  ShowProgress(valueTxt, pbrComplete, counter.MyValues, target);
  ClaimeBtn->interactable = claimable;
  canvasAlpha->alpha = claimable ? 1 : alpha;
  objGlow->SetActive(claimable);
  TextIsComplete->SetActive(counter.isComplete);
  pbrParent->SetActive(!counter.isComplete);
  // Follows the car and not the day: with a full car and 2 of 5 missions done, this label shows
  // beside a bar that is still filling.
  CarIsComplete->SetActive(carDone);
  ParentCar->SetActive(!carDone);
}

void GUIWeekGameTasks::GetMyReward() {
  const Found<const DayMission> reward = DayReward();
  // The record is closed before anything is paid, so a second press finds it complete and stops
  // here.
  if (!reward || std::exchange(DayCounter().isComplete, true)) return;
  rewardWindows->Init(*reward);
  RewardAll(*reward);
  UpdateCompleteStat();
}

void GUIWeekGameTasks::RewardAll(const DayMission& day) {
  PrizeKind kind = day.rewardType;
  // Taken before the substitution below, to which both kind and amount are handed.
  int amount = TruncateToInt(day.rewards.at(DayCounter().CountComplited));
  // With no limited car on offer, BluePrint3 is asked for in place of the plan's own kind. The
  // checks that follow use kind and amount as they stand after this call.
  ConfigLoader::SubstituteBlueprint()->GetTypes(IsLimitedCarOnOffer() ? kind : PrizeKind::BluePrint3, kind,
                                                amount);
  // Car blueprints are added to the car here, because GrantPrize adds nothing for these two kinds
  // and returns an empty list.
  if (kind == PrizeKind::BluePrint4 || kind == PrizeKind::BluePrint3) GrantBlueprints(amount);
  PlayFlyIns(GrantPrize(kind, amount, kFromDayMission));
}

// The first blueprint and the last are shown in the garage.
void GUIWeekGameTasks::GrantBlueprints(int amount) {
  const int index = FeaturedCar();
  ProgressCokies::Shop::Car& car = ProgressCokies::shop().cars.at(index);
  car.SetBluePrint(car.BluePrint() + amount);
  // Tests the total after the grant: going from 0 to 1 opens the garage, and so does landing
  // exactly on the car's full count.
  if (car.bluePrint == 1 || car.bluePrint == ConfigLoader::CarUpgrade()->Cars.at(index).CountBluePrint)
    Start(GoToGarage(index));
}

Routine GUIWeekGameTasks::GoToGarage(int car) {
  // Car 0 leaves LoadToCar at whatever it held before.
  if (car != 0) GUIGarageModel::LoadToCar = car;
  // Holds the scene change back for a second of real time, so the reward card can be seen first.
  co_await RealSeconds(kGarageDelay);
  MusicManager::StopGui();
  MusicManager::OnDisableFireCrossmenu();
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
}

}  // namespace karvoss
