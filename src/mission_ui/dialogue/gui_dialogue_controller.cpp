/*
 * Steps through a dialogue's text keys, with the animator's states deciding when the text changes
 * and when the window goes. Showing a pack switches the node off and on, so OnDisable clears the
 * flags and OnEnable starts the wait for the closing state. NextStep then announces each step and
 * leaves the text to ChangeText, until it runs past the last step and closes. Closing only fires a
 * trigger; HideWhenClosed sees the animator arrive, hides the node and reports it.
 */
#include "mission_ui/dialogue/gui_dialogue_controller.h"

#include "core/app/global_game.h"
#include "core/config/presentation_tables.h"
#include "core/text/man_localization_manager.h"
#include "mission_ui/common/widgets.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Self = GUIDialogueController;

// The animator's triggers and states.
constexpr const char* kExitKey = "CloseDialogue";
constexpr const char* kNextKey = "NextDialogue";
constexpr const char* kClosingState = "hudDialogueDeath";
constexpr const char* kTextState = "hudDialogueOn";
constexpr const char* kRaisedState = "spawndialog2";

// So that a tap meant for the game does not skip the first line.
constexpr float kLockSeconds = 1;

}  // namespace

KV_REGISTER(GUIDialogueController);

void GUIDialogueController::ShowDialogPack(const SCRDialogueBase* pack, Callback<> callback,
                                           Callback<int> callbackNext, Callback<> fullClose,
                                           bool emptyEscape) {
  if (!pack) throw Failure("Dialogue not found");
  if (pack->stepsDialogue.empty()) throw Failure("Dialogue has no dialogues");
  nextButton->interactable = false;
  // Started on the GlobalGame instance and not on this component, whose node is switched off just
  // below.
  GlobalGame::Instance()->Start(UnlockNextSoon());

  // Whatever the last dialogue was doing, closing included, must not carry over to this one.
  node->SetActive(false);
  node->SetActive(true);
  steps_ = pack->stepsDialogue;
  step = 0;
  ShowStepText();
  portrait->picture = pack->MainTexture;
  OnDialogueClose = std::move(callback);
  OnDialogueNext += std::move(callbackNext);
  OnDialogueFullClose = std::move(fullClose);
  // CloseTutorialWindow can leave IgnoreBack on the stack, so both actions go before this dialogue
  // adds its own.
  RemoveBackActions();
  AddBackAction({this, emptyEscape ? &Self::IgnoreBack : &Self::NextStep});
}

Routine GUIDialogueController::UnlockNextSoon() {
  co_await RealSeconds(kLockSeconds);
  if (nextButton) nextButton->interactable = true;
}

void GUIDialogueController::NextStep() {
  if (showNextDialog || closing_) return;
  showNextDialog = true;
  // With three steps the first two presses move to 1 and 2; the third makes it 3 and closes.
  if (++step >= std::ssize(steps_)) return ForceClose();
  OnDialogueNext(step);
  animator->SetTrigger(kNextKey);
  Start(ChangeText());
}

Routine GUIDialogueController::ChangeText() {
  // The new text waits until the animator is heading for the text state, so the old line stays
  // until then.
  co_await Until([this] { return IsEntering(kTextState); });
  ShowStepText();
  if (isUpDialog) {
    co_await Until([this] { return IsEntering(kRaisedState); });
    isUpDialog = false;
  }
  // Presses are let through again only after the transition, so one step's animation is over
  // before the next trigger.
  co_await Until([this] { return !animator->IsInTransition(); });
  showNextDialog = false;
}

void GUIDialogueController::ForceClose() {
  RemoveBackAction({this, &Self::IgnoreBack});
  CloseTutorialWindow();
}

// The callback comes last, since it may show the next dialogue.
void GUIDialogueController::CloseTutorialWindow() {
  animator->SetTrigger(kExitKey);
  showNextDialog = false;
  // A node that is already hidden gets no OnDisable to clear the flag, which would then block
  // NextStep in the next dialogue.
  closing_ = Active();
  RemoveBackAction({this, &Self::NextStep});
  OnDialogueClose();
}

Routine GUIDialogueController::HideWhenClosed() {
  co_await Until([this] { return animator->IsInState(kClosingState); });
  co_await RealSeconds(animator->StateLength());
  // Hiding comes before the callback, which may show another dialogue that would otherwise be
  // hidden at once.
  node->SetActive(false);
  OnDialogueFullClose();
}

void GUIDialogueController::SetActive(bool active) {
  if (!active) {
    RemoveBackActions();
    OnDialogueClose();
    OnDialogueFullClose();
  }
  node->SetActive(active);
}

bool GUIDialogueController::InteractableNextButton() const { return nextButton->interactable; }
void GUIDialogueController::SetInteractableNextButton(bool interactable) {
  nextButton->interactable = interactable;
}
bool GUIDialogueController::ActiveNextutton() const { return nextButton->node->IsActive(); }
void GUIDialogueController::SetActiveNextutton(bool active) { SetShown(nextButton, active); }
void GUIDialogueController::SetTriggerAnimation(const std::string& trigger) { animator->SetTrigger(trigger); }

void GUIDialogueController::OnStart() { nextButton->onClick += {this, &Self::NextStep}; }
void GUIDialogueController::OnEnable() { Start(HideWhenClosed()); }
void GUIDialogueController::OnDisable() { showNextDialog = closing_ = false; }

void GUIDialogueController::RemoveBackActions() {
  RemoveBackAction({this, &Self::NextStep});
  RemoveBackAction({this, &Self::IgnoreBack});
}

void GUIDialogueController::ShowStepText() {
  dialogue->text = MANLocalizationManager::GetWordOrKey(steps_.at(step));
}
bool GUIDialogueController::IsEntering(std::string_view state) const {
  return animator->NextStateName() == state;
}

}  // namespace karvoss
