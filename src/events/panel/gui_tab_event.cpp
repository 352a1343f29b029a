/*
 * Passes a click on the tab to OnClickButton with the tab's _id.
 */
#include "events/panel/gui_tab_event.h"

#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUITabEvent);

void GUITabEvent::Init() {
  _clickButton->onClick += {this, [this] { OnClickButton(_id); }};
}

}  // namespace karvoss
