/*
 * Shows how far the campaign has come, as a percentage and as a strip of locations. Enabling the
 * panel starts CheckBossKill, which waits for the preloader and then opens the strip by itself if
 * a boss was just beaten. Refresh sizes and marks the locations in order and clears bossNotify
 * once it has used it, so that the kill is animated a single time. OnFrame keeps the names
 * readable while the strip scrolls.
 */
#include "hub/map/gui_total_progress.h"

#include "core/app/preloader_gui.h"
#include "core/save/progress_game.h"
#include "hub/campaign.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_scroll_view.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/layout/layouts.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr float kKillMarkDelay = 1;
constexpr float kScrollLead = 0.1f;  // Keeps the end of the last finished location in view.
constexpr int kNoBoss = -1;

// Long locations are only a little wider than short ones.
float StripWidth(int missions) {
  // Doubling the missions adds about 99 to the width: 5 give about 230 and 10 about 330. One
  // mission gives 0, and the max keeps none at all from reaching the logarithm as zero.
  return 20 * std::log(static_cast<float>(std::max(missions, 1))) / std::log(1.15f);
}

int PercentWon() {
  int won = 0;
  int all = 0;
  for (const Mission& mission : Campaign::MissionsInPlay()) {
    if (mission.task->task == TaskType::DeatchMatch || mission.task->dailyTask) continue;
    ++all;
    won += mission.save->won;
  }
  // Whole-number division rounds down, so 2 of 3 give 66, and 100 appears just when every counted
  // mission is won.
  return all > 0 ? won * 100 / all : 0;
}

}  // namespace

KV_REGISTER(GUITotalProgressItem, GUITotalProgressController);

void GUITotalProgressItem::SetWidth(float width) { node->GetOrAdd<UiLayoutItem>()->width = width; }

void GUITotalProgressItem::SetProgress(float progress) {
  slider->SetValue(progress);
  imageProgress->SetFill(progress);
}

void GUITotalProgressItem::SetComplete(bool withAnimation) {
  RemoveSlider();
  portraitAnimator->SetEnabled(withAnimation);
  // With the animation, the kill mark waits a second of real time; otherwise it is set at once.
  withAnimation ? void(Start(MarkKillLater())) : SetKill();
}

void GUITotalProgressItem::KeepNameWithin(float left, float right) const {
  const std::optional<Rect> area = ScreenRectOf(node);
  const Ref<UiRect> place = UiRect::Of(title->node);
  if (!area || area->Size().x <= 0) return;
  const float pixelsPerUnit = area->Size().x / UiRect::Of(node)->Width();
  const float width = title->PreferredWidth() * pixelsPerUnit;
  // The name may slide right until it meets the room kept at the location's end. The max keeps
  // this limit from falling left of the start, as std::clamp needs its bounds in order.
  const float latest = std::max(area->min.x, area->max.x - titleRoom * pixelsPerUnit - width);
  // For a location from pixel 100 to 500 that is 200 units wide, a unit is 2 pixels. With the view
  // starting at 250 and a limit of 320, the name starts at 250, a shift of 75 units. With the view
  // starting at 400 it stops at 320 and is hidden below.
  const float start = std::clamp(left, area->min.x, latest);
  UiMargin margin = place->Margin();
  const float shift = (start - area->min.x) / pixelsPerUnit;
  if (std::abs(margin.leftBottom.x - shift) > 0.01f) {
    margin.leftBottom.x = shift;
    place->SetMargin(margin);
  }
  constexpr float kSlack = 0.5f;  // Pixels.
  title->node->SetActive(start >= left - kSlack && start + width <= right + kSlack);
}

Routine GUITotalProgressItem::MarkKillLater() {
  co_await RealSeconds(kKillMarkDelay);
  SetKill();
}

void GUITotalProgressController::OnCreate() {
  _mainButton->onClick += {this, [this] { SetState(!_opened); }};
  _closeButton->onClick += {this, [this] { SetState(false); }};
}

void GUITotalProgressController::OnEnable() {
  _btnStandart->SetActive(!ProgressCokies::progressGame().PlayGamePlus);
  _btnGamePlus->SetActive(ProgressCokies::progressGame().PlayGamePlus);
  progressValue->text = fmt::format("{}%", PercentWon());
  Start(CheckBossKill());
}

void GUITotalProgressController::OnDisable() {
  _opened = false;
  backEntry_.Clear();
  for (const Ref<GUITotalProgressItem>& item : _totalProgressItems) item->DisableKill();
}

// The strip is longer than its panel, and its names would be cut at both ends.
void GUITotalProgressController::OnFrame() {
  const std::optional<Rect> view = ScreenRectOf(rect->node);
  if (!view) return;
  // The fade is given in layout units: 30 on a panel 600 wide that covers 1200 pixels make 60
  // pixels.
  const float fade = fadeWidth * view->Size().x / UiRect::Of(rect->node)->Width();
  for (const Ref<GUITotalProgressItem>& item : _totalProgressItems)
    item->KeepNameWithin(view->min.x + fade, view->max.x - fade);
}

Routine GUITotalProgressController::CheckBossKill() {
  co_await NextFrame();  // The map may hide the panel again while it opens.
  co_await Until([] { return !PreloaderGUI::Instance()->Active(); });
  // SetState refreshes the strip itself when it opens.
  ProgressCokies::progressGame().bossNotify > 0 ? SetState(true) : Refresh();
}

void GUITotalProgressController::SetState(bool open) {
  _opened = open;
  _mainAnimator->SetBool("open", open);
  if (!open) return backEntry_.Clear();
  backEntry_.Set({this, [this] { SetState(false); }});
  Refresh();
}

void GUITotalProgressController::Refresh() {
  int& justBeaten = ProgressCokies::progressGame().bossNotify;
  float totalWidth = 0;
  float completedWidth = 0;
  bool markerIsPlaced = false;
  for (int location = 1; const Ref<GUITotalProgressItem>& item : _totalProgressItems) {
    bool killedBoss = false;
    int missions = 0;
    const float progress = ProgressCokies::levelSave().GetProgressLocation(location, killedBoss, missions);
    const bool isComplete = progress >= 1 && killedBoss;
    item->SetWidth(StripWidth(missions));
    item->SetProgress(progress);
    totalWidth += StripWidth(missions);
    if (isComplete) {
      // The comparison has to come before the next line, which clears the number it reads.
      item->SetComplete(location == justBeaten);
      if (location == justBeaten) justBeaten = kNoBoss;
      completedWidth += StripWidth(missions);
    } else if (std::exchange(markerIsPlaced, true)) {
      item->RemoveSlider();
    }
    // The last location is the one that decides, since each earlier pass hides the node.
    familySave->SetActive(isComplete && item == _totalProgressItems.back());
    ++location;
  }
  // With 600 of 1000 finished this gives 0.6 * 1.1 - 0.1 = 0.56, a little before the end of the
  // finished part. Nothing finished gives -0.1, clamped to 0, and everything gives 1.
  rect->SetHorizontalPosition(Clamp01(completedWidth / totalWidth * (1 + kScrollLead) - kScrollLead));
}

}  // namespace karvoss
