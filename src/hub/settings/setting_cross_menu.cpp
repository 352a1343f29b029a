/*
 * Switches between the pages of the settings and writes the player's choices to the save. A tab
 * leads through OpenPage, which remembers the page so that a cancelled reset can return to it. The
 * state of the game decides who acts: within a mission the display controller changes the control
 * scheme and takes the player back, elsewhere this class does both itself. The back action is
 * registered on enabling and must be removed again on leaving.
 */
#include "hub/settings/setting_cross_menu.h"

#include "audio/music_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/save/progress_game.h"
#include "hub/logic_cross_menu.h"
#include "hub/settings/settings_buttons.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/over_time.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_group.h"

namespace karvoss {
namespace {

using State = MANGameManager::eStates;

constexpr int kControlSchemes = 3;

}  // namespace

KV_REGISTER(SettingCrossMenu);

void SettingCrossMenu::OnCreate() {
  for (int i = 0; i < std::ssize(pages); ++i) pages[i].tab->onClick += {this, [this, i] { OpenPage(i); }};
  BackButton->onClick += {this, &SettingCrossMenu::ClickHandlerBack};
  NextControls->onClick += {this, &SettingCrossMenu::ClickHandlerNextControls};
  ResetProgress->IsReset += {this, [this](bool wasReset) {
                               if (!wasReset) OpenPage(lastWindow);
                             }};
  // Each choice is kept as it is made, so that a game that ends with the screen open keeps it too.
  tutorialToggle->onChanged += {this, [](bool on) {
                                  ProgressCokies::progressGame().showTutorial = on;
                                  ProgressCokies::Commit();
                                }};
}

void SettingCrossMenu::OnEnable() {
  AnimationPlay->Play("Options");
  // A page left open last time, perhaps the reset question, is forgotten: the screen starts on the
  // controls, without a fade.
  lastWindow = kControlsPage;
  ActiveWindowsSetting(kControlsPage);
  ShowControls();
  tutorialToggle->SetOn(ProgressCokies::progressGame().showTutorial);
  MANInputBackManager::Instance()->RegisterAction({this, &SettingCrossMenu::ClickHandlerBack});
  // Progress can be reset only from the hub or the garage, so in other states the tab is hidden.
  const State state = MANGameManager::CurrentState();
  pages.at(kResetPage).tab->node->SetActive(state == State::CrossMenu || state == State::Garage);
}

void SettingCrossMenu::OnDisable() {
  ProgressCokies::progressGame().showTutorial = tutorialToggle->IsOn();
  ProgressCokies::Commit();
  MANInputBackManager::Instance()->DestroyLast({this, &SettingCrossMenu::ClickHandlerBack});
}

void SettingCrossMenu::OpenPage(int index) {
  // The reset page is not remembered, or backing out of it would lead straight back to it.
  if (index != kResetPage) lastWindow = index;
  ActiveWindowsSetting(index);
  // Runs in real time, so it does not depend on the game's time scale. The routine holds its own
  // panel and keeps fading that one if another tab is chosen meanwhile.
  Start(OverTime(timerLoad, Pace::Real, [panel = pages[index].panel](float t) { panel->alpha = t; }));
}

void SettingCrossMenu::ActiveWindowsSetting(int index) {
  for (int i = 0; i < std::ssize(pages); ++i) {
    pages[i].panel->node->SetActive(i == index);
    // Restores full opacity, since a page may have been left in the middle of its fade.
    pages[i].panel->alpha = 1;
    pages[i].highlight->SetActive(i == index);
  }
}

void SettingCrossMenu::ClickHandlerNextControls() {
  int& scheme = ProgressCokies::progressGame().controls;
  if (MANGameManager::CurrentState() == State::Settings) {
    // The mission changes the scheme itself, since it must lay its display out anew.
    LogicHUDController::Instance()->SetEvantSetValue("Change");
  } else {
    // Goes round the schemes: 0, 1, 2 and then 0 again.
    scheme = (scheme + 1) % kControlSchemes;
    ProgressCokies::Commit();
  }
  // The picture is chosen from the saved scheme, whichever branch changed it.
  ShowControls();
}

void SettingCrossMenu::ShowControls() {
  for (int i = 0; i < std::ssize(ListControls); ++i)
    ListControls[i]->SetActive(i == ProgressCokies::progressGame().controls);
}

void SettingCrossMenu::ClickHandlerBack() {
  MANInputBackManager::Instance()->DestroyLast({this, &SettingCrossMenu::ClickHandlerBack});
  const State state = MANGameManager::CurrentState();
  // In a mission the display controller leads back, so the hub's closing animation and music are
  // not started.
  if (state == State::Settings || state == State::Pause)
    return LogicHUDController::Instance()->ClickHandlerBackInOption();
  // A second press while the animation runs does not start it again.
  if (!closing_.IsRunning()) closing_ = Start(PlayAnimationBack());
}

Routine SettingCrossMenu::PlayAnimationBack() {
  LogicCrossMenu::Instance()->ActiveMarkerCrossMenu();
  AnimationPlay->SetTrigger("OptionsBackOrSubwindow");
  // The node stays active until the animation has had its full length; switching it off sooner
  // would cut the animation short.
  co_await RealSeconds(AnimationPlay->StateLength());
  node->SetActive(false);
  // Starting the music stops every sound, so the fire comes after it.
  MusicManager::SetInterfaceMusic();
  MusicManager::OnFireCrossmenu();
}

}  // namespace karvoss
