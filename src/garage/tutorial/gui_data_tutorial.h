#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GUIDialogueController;

// The tutorials that other screens can ask the garage to play, and the window that plays them.
class GUIDataTutorial : public Component {
 public:
  KV_NESTED_ENUM(eTypeTurorial, none, upgradeCar, shop, collectCar);

  struct Tutorials {
    eTypeTurorial type = eTypeTurorial::none;
    std::string NameDialog;

    KV_RECORD(Tutorials, type, NameDialog);
  };

  std::vector<Tutorials> tutorialGarage;
  Ref<GUIDialogueController> dialog;

  KV_FIELDS(GUIDataTutorial, Component, tutorialGarage, dialog);
};

}  // namespace karvoss
