#pragma once

#include "core/config/tasks_relations.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "support/scene_test.h"

namespace karvoss {

// The real display without a level. It shows a copy of a campaign mission that tests may change.
class DisplayTest : public SceneTest {
 protected:
  static constexpr int kMission = 2;

  DisplayTest();
  // A fresh display, as every mission gets.
  void LoadDisplay();

  static void Tap(Ref<Node> element);
  static void PressBack();
  static bool Shows(std::string_view text);
  int Sent(std::string_view message) const {
    return static_cast<int>(std::ranges::count(messages_, message));
  }

  SCRTasksRelations::TaskItem task_;
  Ref<LogicHUDController> hud_;
  Ref<VisibleHUDManager> view_;

 private:
  std::vector<std::string> messages_;
};

}  // namespace karvoss
