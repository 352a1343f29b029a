/*
 * Presents received blueprints and counts them in. SetIndex leaves only the chosen car's picture
 * and caption active, while RePlayAnimator is driven by the animator: each entry lowers CountLoops
 * and shows the new total, and the exit that finds none left raises OnCompleteLoop.
 */
#include "garage/widgets/gui_garage_blueprint.h"

#include "garage/widgets/showing.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr int kHighestCount = 100;

}  // namespace

KV_REGISTER(GUIGarageBlueprint, RePlayAnimator);

void GUIGarageBlueprint::SetIndex(int index) const {
  for (int i = 0; i < std::ssize(blueprints); ++i) {
    blueprints[i].image->SetActive(i == index);
    blueprints[i].text->SetActive(i == index);
  }
}

void GUIGarageBlueprint::GetCount(int count) const { countBlueprints->SetNumber(count); }

void RePlayAnimator::Cancel() {
  CountLoops = 0;
  TextBar = nullptr;
  ProgressBar = nullptr;
}

void RePlayAnimator::OnStateEnter(Animator& animator) {
  CountLoops = std::max(CountLoops - 1, 0);
  // With 12 owned and 3 loops to play, the entries show 10, 11 and 12.
  const int counted = ValueBluePrint - CountLoops;
  if (TextBar) TextBar->text = FormatShare(Clamp(counted, 0, kHighestCount), ValueNeed);
  if (ProgressBar) ProgressBar->SetFill(static_cast<float>(counted) / ValueNeed);
  animator.SetBool("Loop", CountLoops > 0);
}

void RePlayAnimator::OnStateExit(Animator&) {
  if (CountLoops == 0) OnCompleteLoop();
}

}  // namespace karvoss
