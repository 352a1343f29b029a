/*
 * Moves a mission row between its looks of counting, ready to claim and completed. The derived row
 * chooses the look and supplies SetClaimed, which the claim button calls.
 */
#include "events/daily_missions/task_row.h"

#include "core/text/man_localization_manager.h"
#include "events/common/widgets.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(TaskRow);

void TaskRow::OnStart() { OnClick(Claim, {this, &TaskRow::SetClaimed}); }

void TaskRow::Describe(const std::string& key, int target) const {
  Description->text = FillIn(MANLocalizationManager::GetWordOrKey(key), target);
}

// At 3 of 5 the bar and its text show; from 5 on the claim button replaces them. The frame is
// switched on again because ShowCompleted hides it.
void TaskRow::ShowCounter(int count, int target) const {
  const bool reached = count >= target;
  if (!reached) ShowProgress(ProgressText, ProgressBar, count, target);
  CompletedText->node->SetActive(false);
  ProgressBar->node->Parent()->SetActive(true);
  ProgressBar->node->SetActive(!reached);
  ProgressText->node->SetActive(!reached);
  Claim->node->SetActive(reached);
}

void TaskRow::ShowCompleted() const {
  SetShown({Claim, ProgressBar, ParentOf(ProgressBar), ProgressText}, false);
  ProgressBar->SetFill(1);
  CompletedText->node->SetActive(true);
}

}  // namespace karvoss
