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

 private:
  GUIUpperBarBriefing& Bar();

  Ref<Node> source;  // The template of the shop and its top bar.
  Ref<GUIUpperBarBriefing> bar_;

  KV_FIELDS(MissionShop, Component, source);
};

}  // namespace karvoss
