#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace karvoss {

// What a player could see and touch now. A target is a node's name, a path in which levels may be left out
// ("Shop/Close") unless it starts at the top ("/Garage/Screen"), or the whole of a visible text, in any
// letter case. A level "Card[2]" is the second of the switched-on siblings called "Card". A target may not
// name several nodes where one is meant, nor be one node's name and another's text, nor hold a wildcard.
class OnScreen {
 public:
  // The nodes that a path names, in the order of the tree.
  static std::vector<Ref<Node>> NodesAt(std::string_view path);
  // The one node of that path, or nothing. Throws when the path names several.
  static Ref<Node> FindNode(std::string_view path);
  // The same, and throws when there is none.
  static Ref<Node> NodeAt(std::string_view path);
  static int CountActive(std::string_view path);
  // Whether some node, switched on or off, has that path, or some label, shown or not, that text: what a
  // check that it is hidden, off or none needs, so that a name that matches nothing cannot pass one.
  static bool Exists(std::string_view target);

  // These and the tap points throw when the path names several active nodes.
  static bool IsVisible(std::string_view target);
  // Whether some visible text contains these words.
  static bool ShowsText(std::string_view words);
  // Whether what is drawn of the two targets overlaps, a text by its letters alone. Throws when either shows
  // nothing, since they could then never overlap.
  static bool Overlap(std::string_view first, std::string_view second);
  // The visible texts that do not fit their place.
  static std::vector<std::string> ClippedTexts();
  // The visible texts that look like a key that was never translated, or a gap that was never filled in.
  static std::vector<std::string> RawTexts();

  // A pixel at which a finger would land on the target; nothing when it is hidden, covered or switched off.
  // Where any will do, a path may name several nodes, and the first that can be tapped is taken.
  static std::optional<Vec2> TapPoint(std::string_view target, bool anyWillDo = false);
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
