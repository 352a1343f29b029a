#pragma once

#include "core/app/global_game.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "garage/cars.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "support/scene_test.h"

namespace karvoss {

// The packaged content, for a player who is past the tutorials.
class GarageTest : public SceneTest {
 protected:
  GarageTest() {
    GlobalGame::Init();
    Progress().TutorialPassed = true;
  }

  static ProgressCokies::ProgressGame& Progress() { return ProgressCokies::progressGame(); }
  static ProgressCokies::Shop& Wallet() { return ProgressCokies::shop(); }
  static void Pass(double hours) { Clock::Advance(TimeSpan::FromHours(hours)); }

  // A copy of the template on a canvas.
  static Ref<Node> Show(std::string_view path) {
    return Build(fmt::format(R"({{"name": "Shown", "template": "{}", "active": true}})", path),
                 Build(R"({"template": "Kit/Canvas"})"));
  }

  // The first shown node below `root` whose path ends so.
  static Ref<Node> Find(Ref<Node> root, std::string_view pathEnd) {
    if (root->Path().ends_with("/" + std::string(pathEnd))) return root;
    for (const Ref<Node>& child : root->Children()) {
      if (const Ref<Node> found = child->IsActive() ? Find(child, pathEnd) : nullptr) return found;
    }
    return nullptr;
  }
  static void Click(Ref<Node> root, std::string_view pathEnd) {
    Find(root, pathEnd)->Get<UiButton>()->Click();
  }
  static std::string Text(Ref<Node> root, std::string_view pathEnd) {
    return Find(root, pathEnd)->Get<UiText>()->text;
  }
};

}  // namespace karvoss
