// Buttons that lead to an outside service. Only content names these components.

#include "core/app/global_game.h"
#include "core/config/rule_tables.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/ui/controls/ui_button.h"
#include "services/advert_wrapper.h"
#include "services/game_wrapper.h"

namespace karvoss {

// Signs in or out, and shows which of the two it would do.
class GamesServiceButton : public Component {
 public:
  // Shown while signed out; logoutGo takes its place while signed in.
  Ref<Node> loginGo;
  Ref<Node> logoutGo;

  void OnEnable() override { SetState(); }
  void OnStart() override { node->Get<UiButton>()->onClick += &SetLoadOrDisconnect; }
  // The login state is read again every frame, so a sign-in that finishes later, or one started
  // elsewhere, shows up without an event.
  void OnFrame() override { SetState(); }

  static void SetLoadOrDisconnect() {
    // Goes by the login state at the moment of the click, not by which of the two nodes is
    // showing.
    GameWrapper::isLoggedIn() ? GameWrapper::Disconnect() : GameWrapper::Connect();
  }

  void SetState() {
    logoutGo->SetActive(GameWrapper::isLoggedIn());
    loginGo->SetActive(!GameWrapper::isLoggedIn());
  }

  KV_FIELDS(GamesServiceButton, Component, loginGo, logoutGo);
};

class GUISurviveLeaders : public Component {
 public:
  Ref<UiButton> button;

  void OnStart() override { button->onClick += &GameWrapper::LeaderboardSurviveShow; }

  KV_FIELDS(GUISurviveLeaders, Component, button);
};

// Hides itself when the isNBO flag is set, and leads its button to the advert wrapper's offer
// wall.
class GUIOfferWall : public Component {
 public:
  Ref<UiButton> btnOffer;

  void OnEnable() override {
    if (GlobalGame::Instance()->isNBO) node->SetActive(false);
    // OnEnable runs at every showing, so the list is emptied first; otherwise, after three
    // showings, one click would open the wall three times. This also drops listeners added by
    // others.
    btnOffer->onClick.Clear();
    btnOffer->onClick += {AdvertWrapper::instance(), &AdvertWrapper::ShowOfferWall};
  }

  KV_FIELDS(GUIOfferWall, Component, btnOffer);
};

class MoreGamesButton : public Component {
 public:
  void OnCreate() override { node->Get<UiButton>()->onClick += &Open; }

 private:
  // The address is looked up at the click, not stored when the button is created.
  static void Open() { Services::Get<Desktop>().OpenUrl(SCRLinkSettings::Instance()->androidMoreGames); }
};

KV_REGISTER(GamesServiceButton, GUISurviveLeaders, GUIOfferWall, MoreGamesButton);

}  // namespace karvoss
