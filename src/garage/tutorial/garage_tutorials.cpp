/*
 * Drives the garage's dialogues and hides or locks the parts of the screen that would distract
 * from them. DropIfImpossible must run before Begin, which picks between the first-visit story, a
 * requested tutorial and the plain garage. The story goes through SetTutorial and FamilyLost to
 * the first mission. In the upgrade tutorial the player's deeds push the dialogue forward through
 * AdvanceTo, and NextDialog adapts the screen to each step. The request itself is shared state,
 * held in GUIGarageModel::ShowTutorial until EndRequested clears it.
 */
#include "garage/tutorial/garage_tutorials.h"

#include "core/config/config_loader.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "garage/model/gui_garage_model.h"
#include "garage/view/gui_garage_view.h"
#include "garage/widgets/gui_garage_star.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "mission/level/level_builder.h"
#include "mission_ui/dialogue/gui_dialogue_controller.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_group.h"
#include "services/analytics_manager.h"

namespace karvoss {
namespace {

using Self = GarageTutorials;
using Kind = GUIDataTutorial::eTypeTurorial;

constexpr int kPortraitStep = 1;

// The steps of the upgrade tutorial's dialogue, after its greeting.
constexpr int kChooseStep = 1;
constexpr int kBuyStep = 2;
constexpr int kInstallStep = 3;
constexpr int kFarewellStep = 4;
// Used both to decide whether the tutorial can be played and to recognise the installation that
// completes it, so the two cannot drift apart.
constexpr const char* kTaughtStat = "Armor";

void ReportPassed(const std::string& tutorial) {
  AnalyticsManager::Log_Event("Tutorial", "Passed", tutorial);
}

// Finds nothing when the data has no entry for the requested kind, and callers must allow for that
// or have ruled it out.
Found<const GUIDataTutorial::Tutorials> FindRequested(const GUIDataTutorial& data) {
  return FindBy(data.tutorialGarage, &GUIDataTutorial::Tutorials::type, GUIGarageModel::ShowTutorial);
}

void SetTopBarInUse(bool inUse) {
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  bar->SetButtonsInteractable(inUse);
  bar->SetActivePlus(inUse);
  SetShown(bar->backButton, inUse);
}

// The car must be owned and the stat's marker green. Otherwise the tutorial would wait at a step
// that the player cannot carry out.
bool CanBuyTaughtStat() {
  const int car = GUIGarageModel::currentCar;
  return SavedCar(car).bought &&
         MarkerUpgrade::For(car, *CarStat::Find(kTaughtStat)) == MarkerUpgrade::ETypeMarker::green;
}

}  // namespace

KV_REGISTER(GarageTutorials, GUIDataTutorial);

// PlayRequested uses the found entry without a check and relies on this having cleared requests
// that have none.
void GarageTutorials::DropIfImpossible() const {
  if (!FindRequested(*view->tutorialData) || (GUIGarageModel::IsUpgradeTutorial() && !CanBuyTaughtStat())) {
    GUIGarageModel::ShowTutorial = Kind::none;
  }
}

void GarageTutorials::Begin() {
  // The first-visit story takes precedence over a request, which stays pending meanwhile.
  if (!ProgressCokies::progressGame().TutorialPassed) return SetTutorial();
  if (GUIGarageModel::ShowTutorial != Kind::none) return PlayRequested();
  view->_animatorTutorial->SetBool("ShowTutorial", false);
  view->UpgradeTutorials->SetActive(false);
  // Added here only when no tutorial plays. After a requested one, EndRequested adds it instead.
  AddBackAction({model, &GUIGarageModel::GetBack});
}

void GarageTutorials::SetTutorial() {
  SetTopBarInUse(false);
  for (const Ref<Node>& part : view->ChildsUpgrades) part->SetActive(false);
  view->progresses->SetActive(false);
  view->NameCars->SetActive(false);
  SetShown(view->previewButton, false);
  SetShown(view->previewUpgradeCar, false);
  view->ShowBluePrintWindow(false);
  view->SetActiveUpgrades(false);
  view->Stars->DisableStarsEffect();
  view->SetBlockChange(true);
  // The first car stays out of sight for now. FamilyLost brings it in from HeightSpawn once the
  // portrait has gone.
  view->ActiveCarInGarage(0, false, 0);
  view->FamilyPortrateParent->SetActive(true);

  view->dialogue->ShowDialogPack(ConfigLoader::Dialogue("TutMechanic"), {this, &Self::StartFirstMission},
                                 {this, &Self::SetNextTutorialDialog});
}

void GarageTutorials::SetNextTutorialDialog(int index) {
  if (index == kPortraitStep) Start(FamilyLost());
}

Routine GarageTutorials::FamilyLost() {
  ShowPortrait(true);
  // A handler that does nothing takes the back key while the portrait animation plays, and must be
  // removed again afterwards.
  AddBackAction({this, &Self::EmptyFunc});
  co_await RealSeconds(view->FamilyPortrate->StateLength());
  RemoveBackAction({this, &Self::EmptyFunc});
  ShowPortrait(false);
  view->ActiveCarInGarage(0, true, HeightSpawn);
  view->NameCars->SetActive(true);
}

void GarageTutorials::ShowPortrait(bool shown) const {
  view->FamilyPortrateParent->SetActive(shown);
  SetShown(view->FamilyPortrate, shown);
  view->alphaPortrate->SetActive(!shown);
  view->TapToContinueParent->SetActive(!shown);
  // The next button is locked while the portrait shows, so that the dialogue cannot run ahead of
  // the animation.
  view->dialogue->SetInteractableNextButton(!shown);
}

void GarageTutorials::StartFirstMission() const {
  // Relies on one level being marked as activated, as the result is used unchecked.
  const auto mission =
      FindBy(ProgressCokies::levels().levelTasks, &ProgressCokies::Levels::LevelsItem::activatedLevel, true);
  mission->isOpen = true;
  view->SetBlockChange(false);
  MANLevelBuilder::LoadLevel(mission->id, LevelType::normal, false);
}

void GarageTutorials::SetEndDialogue() {
  // Drops the step handler that SetTutorial attached, so that the closing dialogue does not set
  // off the portrait again.
  view->dialogue->OnDialogueNext.RemoveOwnedBy(this);
  view->dialogue->ShowDialogPack(ConfigLoader::Dialogue("TutMechanicEnd"),
                                 {this, [this] {
                                    StartFirstMission();
                                    // Set only here and not at the end of the opening story, so
                                    // Begin plays that story on each visit until this closing
                                    // dialogue has been finished.
                                    ProgressCokies::progressGame().TutorialPassed = true;
                                    ReportPassed("Open_Car_1");
                                  }});
}

Ref<GUIDialogueController> GarageTutorials::Dialog() const { return view->tutorialData->dialog; }

void GarageTutorials::PlayRequested() {
  view->Stars->DisableStarsEffect();
  SetShown(view->previewUpgradeCar, false);
  SetShown(view->previewButton, false);
  SetTopBarInUse(false);
  view->UpgradeTutorials->SetActive(true);
  view->_animatorTutorial->SetBool("ShowTutorial", true);
  Dialog()->ShowDialogPack(ConfigLoader::Dialogue(FindRequested(*view->tutorialData)->NameDialog),
                           {this, &Self::EndRequested}, {this, &Self::NextDialog}, {}, true);
}

void GarageTutorials::NextDialog(int index) const {
  // Other tutorials are plain dialogues that the player pages through with the next button.
  if (!GUIGarageModel::IsUpgradeTutorial()) return;
  view->_animatorTutorial->SetInt("Tutorial", index);
  view->alphaTutorial->takesHits = index == kChooseStep;
  // In steps 1 to 3 the button is off, because choosing, buying and installing are what move the
  // dialogue on. From step 4 the player can page again.
  Dialog()->SetInteractableNextButton(index >= kFarewellStep);
  if (index == kChooseStep) {
    Dialog()->SetTriggerAnimation("ShowUpDialog");
    Dialog()->isUpDialog = true;
  }
}

void GarageTutorials::OnStatChosen() { Start(AdvanceTo(kBuyStep)); }
void GarageTutorials::OnUpgradeBought() { Start(AdvanceTo(kInstallStep)); }

void GarageTutorials::OnUpgradeInstalled(std::string_view key) {
  // Installing a different part does not count, and the dialogue stays where it is.
  if (key == kTaughtStat) Start(AdvanceTo(kFarewellStep));
}

// The dialogue ignores being pushed while it turns its page, and a quick player must not get ahead of it.
Routine GarageTutorials::AdvanceTo(int step) {
  // Pushes once a frame until the step is reached, so a push that was ignored is simply repeated.
  // From step 1 with a target of 3 it goes on until Step() returns 3, and a target already passed
  // ends it at once. The first condition makes the same deeds harmless outside the upgrade
  // tutorial.
  while (GUIGarageModel::IsUpgradeTutorial() && Dialog()->Step() < step) {
    Dialog()->NextStep();
    co_await NextFrame();
  }
}

void GarageTutorials::EndRequested() const {
  // The request is cleared first and its kind kept in a local, so that ChangedCar below already
  // runs with no tutorial pending.
  const Kind ended = std::exchange(GUIGarageModel::ShowTutorial, Kind::none);
  AddBackAction({model, &GUIGarageModel::GetBack});
  if (ended == Kind::upgradeCar) {
    // Brings the stars back, and moves other timers from the tutorial's rows to the usual ones.
    model->ChangedCar(GUIGarageModel::showCurrentCar, true);
    view->SetTutorialArrowBack();
    ReportPassed("Upgrade_Tutorial");
  }
  if (ended == Kind::collectCar) ReportPassed("Collect_Car_Blueprint");
  // The swipe hint is shown only after the collected-car tutorial, and hidden after the others.
  view->SwipeObject->SetActive(ended == Kind::collectCar);
  SetShown(view->previewButton, true);
  SetTopBarInUse(true);
  view->_animatorTutorial->SetTrigger("Tutorial_end");
}

}  // namespace karvoss
