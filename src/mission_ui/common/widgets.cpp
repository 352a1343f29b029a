/*
 * Small helpers that the mission windows share for visibility, time text and the back button.
 */
#include "mission_ui/common/widgets.h"

#include "core/app/man_input_back_manager.h"

namespace karvoss {

void SetShown(std::initializer_list<Element> elements, bool shown) {
  for (const Element& element : elements) element.SetShown(shown);
}

void SetAllShown(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) SetShown(node, shown);
}

// An index outside the list, such as -1, hides every node.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
  for (int i = 0; i < std::ssize(nodes); ++i) SetShown(nodes[i], i == index);
}

std::string MinutesAndSeconds(float seconds) {
  // Fractions are dropped and minutes run past 59: 125.9 gives "02:05", 3600 gives "60:00".
  const int whole = TruncateToInt(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void AddBackAction(const Callback<>& action) {
  // Removed first, so that adding an action again does not register it twice.
  RemoveBackAction(action);
  MANInputBackManager::Instance()->RegisterAction(action);
}

void RemoveBackAction(const Callback<>& action) { MANInputBackManager::Instance()->DestroyLast(action); }

}  // namespace karvoss
