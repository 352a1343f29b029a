/*
 * Runs the hub's tutorial and epilogue through one dialogue controller. Tutorial hands
 * CloseTutorial to both the back key and the dialogue, and the dialogue also gets SetTutorial to
 * move the arrows. CloseTutorial marks the tutorial passed and points the player at the saloon.
 * The epilogue shows its portrait, then its dialogues one after another, and counts as seen only
 * when they run out.
 */
#include "hub/yard/hub_story.h"

#include "core/app/man_input_back_manager.h"
#include "core/config/config_loader.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "hub/logic_cross_menu.h"
#include "hub/visible_cross_menu.h"
#include "mission_ui/dialogue/gui_dialog_delay_tap_to_continue.h"
#include "mission_ui/dialogue/gui_dialogue_controller.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

constexpr int kNoStep = -1;
constexpr float kPortraitOverlap = 1;  // Seconds before the portrait's end at which the dialogue begins.

}  // namespace

KV_REGISTER(GUITutorialCrossmenu, HubStory);

// Both ends of an item's range count: from 2 to 4 shows at steps 2, 3 and 4. kNoStep lies below
// any range that starts at 0 or later, so it hides the arrow.
void GUITutorialCrossmenu::SetTutorial(int step) {
  for (const TutorialItem& item : {garageArrow, saloonArrow, mapArrow}) {
    for (const Ref<Node>& part : {item.goTint, item.go})
      part->SetActive(item.from <= step && step <= item.to);
  }
}

void HubStory::Tutorial() {
  crossmenuTutorial->SetTutorial(0);
  GUIUpperPanel::Instance()->settingsButton->node->SetActive(false);
  GUIUpperPanel::Instance()->SetActivePlus(false);
  MANInputBackManager::Instance()->RegisterAction({this, &HubStory::CloseTutorial});
  Start(ShowFirstArrow());
  dialogue->ShowDialogPack(ConfigLoader::Dialogue("CrossmenuTutorial"), {this, &HubStory::CloseTutorial},
                           {crossmenuTutorial, &GUITutorialCrossmenu::SetTutorial}, {});
}

Routine HubStory::ShowFirstArrow() {
  // Waits until the frame's other work is done, so that the arrow is switched on after any step
  // set during that frame.
  co_await EndOfFrame();
  crossmenuTutorial->GarageShow();
}

void HubStory::CloseTutorial() {
  MANInputBackManager::Instance()->DestroyLast({this, &HubStory::CloseTutorial});
  // HubMarkers keeps its task and reward flags false until this is set, so it has to precede the
  // marker refresh below.
  ProgressCokies::progressGame().CrossmenuPassed = true;
  ProgressCokies::progressGame().TapTutorial = true;
  crossmenuTutorial->SetTutorial(kNoStep);

  const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance();
  hub->TutorialToSaloon = true;
  hub->IsTutorial = true;
  hub->ViewObjectCrossmenu->TintSallon->SetActive(true);
  TintMeshSaloon->SetActive(true);
  crossmenuAnimator->SetTrigger("if_saloonTutorial_true");

  // A first mission that was lost or left goes back to its giver.
  if (const auto first = ProgressCokies::levelSave().GetLevelByID(0); !first->won) {
    first->activatedLevel = true;
    first->isOpen = false;
  }
  hub->ActiveMarkerCrossMenu();
  hub->CheckCloudSave();
}

void HubStory::SaloonTapped() { crossmenuAnimator->SetTrigger("if_tapSaloon"); }

bool HubStory::IsEpiloguePending() {
  const ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  return progress.WatchFinishAnimation && !progress.setFinishDialogues;
}

void HubStory::PlayEpilogueIfPending() {
  if (IsEpiloguePending()) Start(PlayEpilogue());
}

Routine HubStory::PlayEpilogue() {
  FamilyPortrait->node->SetActive(true);
  FinishTintDialog->SetActive(true);
  // A portrait of 6 seconds is left after 5. It is switched on before its length is read.
  co_await RealSeconds(FamilyPortrait->StateLength() - kPortraitOverlap);
  FamilyPortrait->node->SetActive(false);
  if (const auto hintDelay = dialogue->node->Get<GUIDialogDelayTapToContinue>()) hintDelay->ShowAtOnce();
  PlayEpilogueDialogue(1);
}

// Plays Epilogue1, Epilogue2 and so on, each starting the next through its callback, until no pack
// has the number. Only then is the epilogue marked as told, so one broken off starts again from
// the first.
void HubStory::PlayEpilogueDialogue(int number) {
  if (const auto pack = ConfigLoader::Dialogue(fmt::format("Epilogue{}", number))) {
    dialogue->ShowDialogPack(pack, {}, {}, {this, [this, number] { PlayEpilogueDialogue(number + 1); }});
    return;
  }
  FinishTintDialog->SetActive(false);
  ProgressCokies::progressGame().setFinishDialogues = true;
}

}  // namespace karvoss
