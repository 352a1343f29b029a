#pragma once

#include <vector>

#include "core/save/daily_tasks.h"
#include "events/daily_missions/task_row.h"

namespace karvoss {

class LocalizedText;

class GUIDailyTaskItem : public TaskRow {
 public:
  using Counter = ProgressCokies::DailyTasks::DailyTaskItem;

  void Init(Counter& dItem, const SCRDailyTasks::TaskItem& task);
  void Refresh() const;

  Event<> onClaim;

 private:
  void SetClaimed() override;

  Found<Counter> dailyItem;
  Found<const SCRDailyTasks::TaskItem> taskItem;
};

// The list of today's daily tasks. The game keeps their counters, but the hub never opens this window.
class GUIDailyTaskWindow : public Component {
 public:
  static Found<GUIDailyTaskItem::Counter> DailyItem(SCRDailyTasks::eTypeTask task);

  void Close();

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  Event<> onClose;
  Event<> onClaim;

 private:
  void AddRow(const SCRDailyTasks::TaskItem& task);
  void Refresh() const;
  void Claimed() const;

  Ref<GUIDailyTaskItem> prototype;
  Ref<UiButton> closeBtn;
  Ref<UiButton> closeBtnTab;
  Ref<UiText> timeText;
  Ref<LocalizedText> clockBehind;  // Shown instead of the time while the device's clock is behind.

  std::vector<Ref<GUIDailyTaskItem>> items;

  KV_FIELDS(GUIDailyTaskWindow, Component, prototype, closeBtn, closeBtnTab, timeText, clockBehind);
};

}  // namespace karvoss
