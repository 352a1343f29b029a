/*
 * Checks at several scroll positions that the location names shown on the total-progress strip lie
 * wholly inside its view.
 */
#include "platform/ui/controls/ui_scroll_view.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using ProgressStrip = SceneTest;

// Where the strip rests and wherever the player drags it, each location's name is whole or not shown.
TEST_F(ProgressStrip, NoLocationNameIsCutAtTheEndsOfTheStrip) {
  const Ref<Node> panel =
      Build(R"({"template": "Kit/Canvas", "children": [{"template": "Hub/Map/TotalProgress"}]})");
  const Ref<UiScrollView> strip = panel->GetInChildren<UiScrollView>();
  const Rect view = *ScreenRectOf(strip->node);
  for (const float position : {0.f, 0.2f, 0.37f, 0.5f, 0.81f, 1.f}) {
    strip->SetHorizontalPosition(position);
    RunFrames(3);
    int shown = 0;
    for (const Ref<UiText>& name : panel->GetAllInChildren<UiText>()) {
      if (name->node->name != "Name" || !name->node->IsActiveInScene()) continue;
      ++shown;
      const Rect box = *ScreenRectOf(name->node);
      const float left = box.min.x;
      // The label's box may be wider than its text, so the text's width is converted to screen
      // units: 120 of a width of 200 that covers 100 pixels ends 60 from the left.
      const float right = left + name->PreferredWidth() * box.Size().x / UiRect::Of(name->node)->Width();
      EXPECT_GE(left, view.min.x) << name->text << " at " << position;
      EXPECT_LE(right, view.max.x) << name->text << " at " << position;
    }
    // Without this, a strip that hid its names altogether would pass.
    EXPECT_GE(shown, 2) << position;
  }
}

}  // namespace
}  // namespace karvoss
