#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GUIDialogueController;
class GUIGarageModel;
class GUIGarageView;

// Plays the garage's tutorials: the mechanic's story on the first visit, and later the one that another
// screen has asked for in GUIGarageModel::ShowTutorial.
class GarageTutorials : public Component {
 public:
  // Before the garage is drawn: forgets a request that has no dialogue, or that the player could not finish.
  void DropIfImpossible() const;
  // Starts what is due. The back key leaves the garage only once that is over.
  void Begin();

  // The player's deeds, which move the upgrade tutorial on.
  void OnStatChosen();
  void OnUpgradeBought();
  void OnUpgradeInstalled(std::string_view key);

  // A closing word of the mechanic, which ends the tutorial and starts the first mission.
  void SetEndDialogue();

 private:
  void SetTutorial();
  void SetNextTutorialDialog(int index);
  Routine FamilyLost();
  void ShowPortrait(bool shown) const;
  void StartFirstMission() const;
  void EmptyFunc() {}

  Ref<GUIDialogueController> Dialog() const;
  void PlayRequested();
  void NextDialog(int index) const;
  Routine AdvanceTo(int step);
  void EndRequested() const;

  Ref<GUIGarageModel> model;
  Ref<GUIGarageView> view;
  float HeightSpawn = 3;  // Units from which the first car drops.

  KV_FIELDS(GarageTutorials, Component, model, view, HeightSpawn, SetEndDialogue);
};

}  // namespace karvoss
