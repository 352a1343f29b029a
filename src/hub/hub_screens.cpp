// LogicCrossMenu's ways between the yard, the map, the saloon, the settings and the garage.
#include "audio/music_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "events/panel/gui_events_controller.h"
#include "hub/logic_cross_menu.h"
#include "hub/map/gui_briefing_window.h"
#include "hub/map/gui_map_controller_base.h"
#include "hub/visible_cross_menu.h"
#include "hub/yard/hub_story.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

using Panel = GUIUpperPanel::eTypePanel;
using State = MANGameManager::eStates;

void LogicCrossMenu::ClickHandlerMap(bool transiting, bool needEnters, const std::string& blueprint) {
  ClickHandlerMapToMission(transiting, needEnters, blueprint, VisibleCrossMenu::kNoMission);
}

void LogicCrossMenu::ClickHandlerMapToMission(bool transiting, bool needEnters, const std::string& blueprint,
                                              int idMission) {
  // The state and Enters change right away, while the screen itself changes in OpenMap, which a
  // fade may run later.
  MusicManager::OnDisableFireCrossmenu();
  MANGameManager::StateChange(State::Map);
  if (needEnters) Enters.push(Panel::Map);
  // The lambda takes its own copy of the blueprint key, because the caller's string may be gone by
  // the time the fade runs it.
  const Callback<> open{this, [this, blueprint, idMission] { OpenMap(blueprint, idMission); }};
  // ReturnTo comes here from inside a running fade, so it asks for the direct call instead of a
  // second fade.
  transiting ? open() : MANGameManager::Transition(open);
}

void LogicCrossMenu::OpenMap(const std::string& blueprint, int idMission) {
  // Paired with the DestroyLast in CloseScreen, or in OnDestroy when the hub goes away with the
  // map still open.
  MANInputBackManager::Instance()->RegisterAction({this, &LogicCrossMenu::ClickGoHome});
  MusicManager::StopGui();
  GUIUpperPanel::Instance()->ChangeTypePanel(Panel::Map);
  ViewObjectCrossmenu->SetChangeStateMap(true, blueprint, idMission);
  BindBackButton(&LogicCrossMenu::ClickGoHome);
  ShowYard(false);
}

void LogicCrossMenu::OpenSurvival() {
  const auto tasks = ConfigLoader::TaskRelations()->DeathMatchTasks();
  // Singles out the last survival mission of the list; with an empty list the tap does nothing,
  // and back() is not reached.
  if (!tasks.empty()) ClickHandlerMapToMission(false, true, "", tasks.back()->id);
}

void LogicCrossMenu::ChangeMap() {
  ViewObjectCrossmenu->OtherMap()->Close();
  ViewObjectCrossmenu->SetChangeStateMap(true);
}

bool LogicCrossMenu::IsInitMap() const {
  return ViewObjectCrossmenu->MapStandart->IsInit() || ViewObjectCrossmenu->MapGamePlus->IsInit();
}

void LogicCrossMenu::ClickHandlerBar(bool instantly) {
  MusicManager::OnDisableFireCrossmenu();
  MANGameManager::StateChange(State::Saloon);
  if (TutorialToSaloon) story_->SaloonTapped();
  // Returns before the push below. ReturnTo enters this way with the saloon already on top of
  // Enters, and a second entry would cost the player an extra step back.
  if (instantly) return OpenSaloon();
  MANGameManager::Transition({this, &LogicCrossMenu::OpenSaloon});
  Enters.push(Panel::Saloon);
}

void LogicCrossMenu::OpenSaloon() {
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  const Ref<Node> tint = ViewObjectCrossmenu->TintSallon;
  bar->ChangeTypePanel(Panel::Saloon);
  BindBackButton(&LogicCrossMenu::ClickGoHome);
  // During the tutorial the only way out of the saloon is the next mission.
  if (tint->IsActive()) {
    bar->DisableButton();
  } else {
    MANInputBackManager::Instance()->RegisterAction({this, &LogicCrossMenu::ClickGoHome});
  }
  MusicManager::StopGui();
  // The exchange clears the flag on each entry. If it was set, this is the first entry after the
  // tutorial and the bar's buttons stay as they are; if it was clear and the tint is on, they
  // become usable.
  if (!std::exchange(TutorialToSaloon, false) && tint->IsActive()) bar->SetButtonsInteractable(true);
  // Switched off only after both tests above have read it. With the flag cleared as well,
  // IsWaitingForSaloon turns false and the garage can be entered again.
  tint->SetActive(false);
  ViewObjectCrossmenu->SetVisibleBar(true);
  ShowYard(false);
}

void LogicCrossMenu::ClickHandlerGarage(bool transiting) {
  if (IsWaitingForSaloon()) return;
  // On a way back the garage is already the top entry, so it is not pushed again.
  if (!transiting) Enters.push(Panel::Garage);
  MusicManager::OnDisableFireCrossmenu();
  MusicManager::StopGui();
  MANGameManager::StateChange(State::Garage);
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, !transiting, true);
}

void LogicCrossMenu::ClickHandlerSetting() {
  // Adds nothing to Enters, so the settings do not become a step on the way back.
  MANGameManager::Transition({this, [this] {
                                MusicManager::OnDisableFireCrossmenu();
                                MusicManager::StopGui();
                                ViewObjectCrossmenu->SetVisibleSetting(true);
                              }});
}

void LogicCrossMenu::OpenEvent(int tab) {
  if (!eventsController->HasEvents()) return;
  eventsController->ActiveWindow();
  eventsController->ClickToItem(tab);
}

// With Garage entered from Map, the pop leaves Map on top. When loading, ReturnTo then reopens the
// map without pushing it, so the stack still holds Map once.
Panel LogicCrossMenu::CheckTransition(bool loading) {
  // Popping an empty std::stack is undefined, and the stack is empty when the hub starts with no
  // screen entered.
  if (!Enters.empty()) Enters.pop();
  if (Enters.empty()) return Panel::Crossmenu;
  const Panel below = Enters.top();
  Log::Info("{}", EnumName(below));
  // Here the caller makes the move itself, as ClickGoHome does after closing the current screen.
  if (!loading) return below;
  if (below == Panel::Garage) {
    ClickHandlerGarage(true);
  } else if (below == Panel::Saloon || below == Panel::Map) {
    ReturnTo(below);
  } else {
    // No way back is known for other panels, so the whole trail is dropped and the player lands in
    // the yard.
    Enters = {};
    return Panel::Crossmenu;
  }
  return below;
}

void LogicCrossMenu::CheckCancelClick() {
  Log::Info("cancel ");
  const State state = MANGameManager::CurrentState();
  // In these four states a cancel does nothing here; in the others it is one step back.
  if (state != State::CrossMenu && state != State::Saloon && state != State::Brief && state != State::Shop)
    ClickGoHome();
}

void LogicCrossMenu::ClickGoHome() {
  ActiveMarkerCrossMenu();
  SetBriefing(false, 0, LevelType::normal);
  // Popped before the fade starts, so the target is fixed by the time the lambda uses it.
  const Panel goTo = CheckTransition(false);
  // The garage is a scene of its own, so CloseScreen is skipped; OnDestroy removes the hub's back
  // actions when the scene goes.
  if (goTo == Panel::Garage) {
    ClickHandlerGarage(true);
    MusicManager::StopAllMusic();
    return;
  }
  MANGameManager::Transition({this, [this, goTo] {
                                // Closing must come first: it reads the bar's panel type to tell
                                // which screen is open, and reopening a screen sets that type anew
                                // and registers ClickGoHome again.
                                CloseScreen();
                                ReturnTo(goTo);
                              }});
}

void LogicCrossMenu::CloseScreen() {
  MANInputBackManager::Instance()->DestroyLast({this, &LogicCrossMenu::ClickGoHome});
  const Ref<GUIUpperPanel> bar = GUIUpperPanel::Instance();
  if (bar->typePanel == Panel::Saloon) {
    MusicManager::SetDisableSaloonNoise();
    ViewObjectCrossmenu->SetVisibleBar(false);
  } else if (bar->typePanel == Panel::Map) {
    MusicManager::SetTransitionWindow();
    MusicManager::OnDeactiveMarkerMap();
    ViewObjectCrossmenu->SetChangeStateMap(false);
  } else {
    // Neither the map nor the saloon is open, so the bar already has the right panel and no button
    // sound is due.
    return;
  }
  MusicManager::SetButtonMusic();
  bar->ChangeTypePanel(Panel::Crossmenu);
}

// Reopens the map or the saloon without a fade and without a new entry in Enters; any other panel
// means the yard.
void LogicCrossMenu::ReturnTo(Panel screen) {
  if (screen == Panel::Saloon) return ClickHandlerBar(true);
  if (screen == Panel::Map) return ClickHandlerMap(true, false, "");
  // In the yard the bar's back button leads to the settings, as there is no screen to step back
  // from.
  BindBackButton(&LogicCrossMenu::ClickHandlerSetting);
  ShowYard(true);
  MANGameManager::StateChange(State::CrossMenu);
  // Starting the music stops every sound, so the fire comes after it.
  MusicManager::SetInterfaceMusic();
  MusicManager::OnFireCrossmenu();
}

// The map and the saloon cover the whole screen, so the yard need not be drawn behind them.
void LogicCrossMenu::ShowYard(bool shown) {
  // The camera also serves as the sign that the yard is on show: StartAmbience and IsYardIdle both
  // read whether it is enabled.
  MyCamera->SetEnabled(shown);
  crossmenuTotalProgressBar->SetActive(shown);
}

void LogicCrossMenu::BindBackButton(void (LogicCrossMenu::*action)()) {
  Event<>& click = GUIUpperPanel::Instance()->backButton->onClick;
  // Handlers add up, so without this one tap would also run the action of the screen shown before.
  click.Clear();
  click += {this, action};
}

void LogicCrossMenu::SetBriefing(bool show, int id, LevelType typeLevel) {
  ViewObjectCrossmenu->SetBriefing(show, id, {}, typeLevel);
}

void LogicCrossMenu::SetBriefing(int id, Callback<> onClose) {
  ViewObjectCrossmenu->SetBriefing(true, id, std::move(onClose), LevelType::normal);
}

bool LogicCrossMenu::IsActiveBriefing() const { return ViewObjectCrossmenu->briefWindow->node->IsActive(); }

// Goes past StartClicked, so its handling of a needed car does not run on this way.
void LogicCrossMenu::StartLoadMission() { ViewObjectCrossmenu->briefWindow->StartLevel(); }

}  // namespace karvoss
