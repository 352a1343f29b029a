#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace karvoss {

// What a player could see and touch now. A target is a node's name, a path in which levels may be left out
// ("Shop/Close"), or the whole of a visible text, in any letter case.
class OnScreen {
 public:
  // The nodes that a path names, active ones first.
  static std::vector<Ref<Node>> NodesAt(std::string_view path);
  // The first of them. Throws when there is none.
  static Ref<Node> NodeAt(std::string_view path);

  static bool IsVisible(std::string_view target);
  // Whether some visible text contains these words.
  static bool ShowsText(std::string_view words);
  // The visible texts that do not fit their place.
  static std::vector<std::string> ClippedTexts();
  // The visible texts that look like a key that was never translated, or a gap that was never filled in.
  static std::vector<std::string> RawTexts();

  // A pixel at which a finger would land on the target; nothing when it is hidden, covered or switched off.
  static std::optional<Vec2> TapPoint(std::string_view target);
  static std::optional<Vec2> TapPoint(Ref<Node> node);
  static std::string WhyUnreachable(std::string_view target);
  // Everything that would answer a tap.
  static std::vector<Ref<Node>> Tappable();
  // The buttons among them that nothing listens to.
  static std::vector<std::string> DeadButtons();

  // The scenes, texts and controls, for a person to read.
  static std::string Describe();
};

}  // namespace karvoss
