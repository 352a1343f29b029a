#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GUIUpperBarBriefing;

// The shop within a mission, shared by the briefing, the revive offer and the restart. Most missions never
// open it, so it is only built, below this node, when one does.
class MissionShop : public Component {
 public:
  enum class Page { Fuel, Premium };

  Event<> onClosed;
  Event<> onBought;
  Event<> onNoMoney;

  void Open(Page page);
  void Close();
  // Whether its back button closes it at once, without the screen fade.
  void SetClosesAtOnce(bool atOnce);

  // Quitting hides the shop too, but must not set off what waits for the player to leave it.
  void OnQuit() override { onClosed.Clear(); }

 private:
  GUIUpperBarBriefing& Bar();

  Ref<GUIUpperBarBriefing> bar_;
};

}  // namespace karvoss
