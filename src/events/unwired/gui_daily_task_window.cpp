/*
 * Lists the day's tasks with their counters, pays out claims and counts down to the next day. The
 * window builds a row for each task marked as showed, and a row reads its saved counter and its
 * config entry through pointers whenever it refreshes. A claim runs from the row's SetClaimed
 * through onClaim back to the window, which refreshes the list and then raises its own onClaim.
 */
#include "events/unwired/gui_daily_task_window.h"

#include "core/config/config_loader.h"
#include "core/save/day_in_play.h"
#include "events/common/prizes.h"
#include "events/common/widgets.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// By a task's kind of reward.
constexpr std::array kPrizes{PrizeKind::Coins, PrizeKind::Gold, PrizeKind::Fuel};

}  // namespace

KV_REGISTER(GUIDailyTaskItem, GUIDailyTaskWindow);

void GUIDailyTaskItem::Init(Counter& dItem, const SCRDailyTasks::TaskItem& task) {
  // Both objects must outlive the row, since it keeps pointers and no copies.
  dailyItem = &dItem;
  taskItem = &task;
  Refresh();
}

void GUIDailyTaskItem::Refresh() const {
  // The icons stand in the same order as kPrizes, because the reward's number indexes both.
  ShowOnly({coinIco, goldIco, fuelIco}, static_cast<int>(taskItem->reward));
  RewardText->SetNumber(taskItem->countReward);
  Describe(taskItem->description, taskItem->needCount);
  dailyItem->claimed ? ShowCompleted() : ShowCounter(dailyItem->count, taskItem->needCount);
}

void GUIDailyTaskItem::SetClaimed() {
  // The mark is set before the grant, so a repeated call pays nothing.
  if (std::exchange(dailyItem->claimed, true)) return;
  GrantPrize(kPrizes.at(static_cast<size_t>(taskItem->reward)), taskItem->countReward, kFromDayMission);
  ShowCompleted();
  ++ProgressCokies::Daily().dailyTasksAchieved.count;
  // Raised last, so the refresh it causes already sees the higher dailyTasksAchieved count.
  onClaim();
}

Found<GUIDailyTaskItem::Counter> GUIDailyTaskWindow::DailyItem(SCRDailyTasks::eTypeTask task) {
  return ProgressCokies::DailyTasks::CurrentCount(task);
}

void GUIDailyTaskWindow::OnEnable() {
  // Does nothing while there are no rows yet; new ones refresh themselves in Init.
  Refresh();
  AddBackAction({this, &GUIDailyTaskWindow::Close});
}

void GUIDailyTaskWindow::OnStart() {
  for (const SCRDailyTasks::TaskItem& task : ConfigLoader::DailyTasks()->tasks) {
    if (DailyItem(task.type)->showed) AddRow(task);
  }
  prototype->node->SetActive(false);
  for (const auto& button : {closeBtn, closeBtnTab}) OnClick(button, {this, &GUIDailyTaskWindow::Close});
}

void GUIDailyTaskWindow::AddRow(const SCRDailyTasks::TaskItem& task) {
  const Ref<GUIDailyTaskItem> row = items.emplace_back(CopyRow(prototype, EnumName(task.type)));
  row->Init(*DailyItem(task.type), task);
  row->onClaim += {this, &GUIDailyTaskWindow::Claimed};
}

void GUIDailyTaskWindow::OnFrame() {
  ProgressCokies::DailyTasks& day = ProgressCokies::Daily();
  // The day is renewed first, so the countdown below runs to the end of the new one.
  if (IsNewDay(day.beginDate)) {
    day.Refresh();
    Refresh();
  }
  // A day begun at 14:30 ends at the following midnight, so at 21:15:30 the text reads 02:44:30.
  const DateTime nextDay = day.beginDate.Date().AddDays(1);
  const TimeSpan left = nextDay - Clock::LocalNow();
  timeText->text =
      fmt::format("{:02}:{:02}:{:02}", TruncateToInt(left.TotalHours()), left.Minutes(), left.Seconds());
  ShowWaitOrClockBehind(clockBehind, {timeText->node},
                        IsClockBehind(day.beginDate) ? std::optional(nextDay) : std::nullopt);
}

void GUIDailyTaskWindow::Refresh() const {
  for (const Ref<GUIDailyTaskItem>& row : items) row->Refresh();
}

void GUIDailyTaskWindow::Claimed() const {
  Refresh();
  onClaim();
}

void GUIDailyTaskWindow::Close() {
  RemoveBackAction({this, &GUIDailyTaskWindow::Close});
  node->SetActive(false);
  onClose();
}

}  // namespace karvoss
