#pragma once

#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "support/scene_test.h"

namespace karvoss {

// The packaged windows on a canvas of their own, without the hub.
class EventsTest : public SceneTest {
 protected:
  using Save = ProgressCokies;

  static Ref<Node> Place(std::string_view path) {
    return Build(fmt::format(R"({{"template": "Kit/Canvas", "children": [{{"template": "{}"}}]}})", path))
        ->Child(0);
  }

  // The first shown node of that name.
  static Ref<Node> Part(Ref<Node> within, std::string_view name) {
    for (const Ref<Node>& child : within->Children()) {
      if (!child->IsActive()) continue;
      if (const Ref<Node> found = child->name == name ? child : Part(child, name)) return found;
    }
    return {};
  }

  static void Click(Ref<Node> within, std::string_view name) { Part(within, name)->Get<UiButton>()->Click(); }
  static std::string Text(Ref<Node> within, std::string_view name) {
    return Part(within, name)->Get<UiText>()->text;
  }
};

}  // namespace karvoss
