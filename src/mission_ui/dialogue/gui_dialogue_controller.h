#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiButton;
class UiImage;
class UiText;
struct SCRDialogueBase;

// Plays a dialogue step by step, in real time. Missions, the hub and the garage each have one, made from the
// template "Dialogue/DialogueWindow".
class GUIDialogueController : public Component {
 public:
  Event<int> OnDialogueNext;  // With the new step; not for the press that closes.
  // Set it together with the trigger "ShowUpDialog": the next step also moves the window to the top.
  bool isUpDialog = false;

  // `callback` runs when it is told to close and `fullClose` when it has gone; `callbackNext` stays
  // subscribed for later dialogues. The back key advances it, unless `emptyEscape`. Throws when there is
  // nothing to show.
  void ShowDialogPack(const SCRDialogueBase* pack, Callback<> callback = {}, Callback<int> callbackNext = {},
                      Callback<> fullClose = {}, bool emptyEscape = false);
  void NextStep();
  void ForceClose();
  // Like ForceClose, but a back key that was made dead stays so.
  void CloseTutorialWindow();

  bool Active() const { return node->IsActive(); }
  // Hiding it this way runs both closing callbacks first.
  void SetActive(bool active);
  int Step() const { return step; }
  bool InteractableNextButton() const;
  void SetInteractableNextButton(bool interactable);
  bool ActiveNextutton() const;
  void SetActiveNextutton(bool active);
  void SetTriggerAnimation(const std::string& trigger);

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void IgnoreBack() {}
  void RemoveBackActions();
  void ShowStepText();
  bool IsEntering(std::string_view state) const;
  Routine UnlockNextSoon();
  Routine ChangeText();
  Routine HideWhenClosed();

  Ref<UiImage> portrait;
  Ref<UiText> dialogue;
  Ref<Animator> animator;
  Ref<UiButton> nextButton;

  Callback<> OnDialogueClose;
  Callback<> OnDialogueFullClose;
  std::vector<std::string> steps_;
  int step = 0;
  bool showNextDialog = false;  // A step change is under way.
  bool closing_ = false;

  KV_FIELDS(GUIDialogueController, Component, portrait, dialogue, animator, nextButton);
};

}  // namespace karvoss
