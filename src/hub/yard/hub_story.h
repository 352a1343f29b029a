#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIDialogueController;

// The arrows with which the hub's tutorial points at the buildings.
class GUITutorialCrossmenu : public Component {
 public:
  struct TutorialItem {
    Ref<Node> go;
    Ref<Node> goTint;
    int from = 0;  // The first and last step of the dialogue at which it shows.
    int to = 0;

    KV_RECORD(TutorialItem, go, goTint, from, to);
  };

  void SetTutorial(int step);
  void GarageShow() { garageArrow.go->SetActive(true); }

  TutorialItem garageArrow;
  TutorialItem saloonArrow;
  TutorialItem mapArrow;

  KV_FIELDS(GUITutorialCrossmenu, Component, garageArrow, saloonArrow, mapArrow);
};

// What is told in the hub: the tutorial at the first visit, and the epilogue after the last boss.
class HubStory : public Component {
 public:
  static bool IsEpiloguePending();

  void Tutorial();
  void SaloonTapped();
  void PlayEpilogueIfPending();

 private:
  Routine ShowFirstArrow();
  void CloseTutorial();
  Routine PlayEpilogue();
  void PlayEpilogueDialogue(int number);

  Ref<GUIDialogueController> dialogue;
  Ref<GUITutorialCrossmenu> crossmenuTutorial;
  Ref<Animator> crossmenuAnimator;
  Ref<Node> TintMeshSaloon;  // Leaves only the saloon lit.
  Ref<Animator> FamilyPortrait;
  Ref<Node> FinishTintDialog;

  KV_FIELDS(HubStory, Component, dialogue, crossmenuTutorial, crossmenuAnimator, TintMeshSaloon,
            FamilyPortrait, FinishTintDialog);
};

}  // namespace karvoss
