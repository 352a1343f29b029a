// Small things that all of the mission's windows do.
#pragma once

#include <initializer_list>

#include "platform/scene/component.h"

namespace karvoss {

// A node, or the node of a component. Showing or hiding an absent one does nothing.
class Element {
 public:
  Element(Ref<Node> node) : node_(node) {}
  template <std::derived_from<Component> T>
  Element(const Ref<T>& component) : node_(component ? component->node : nullptr) {}

  Element Parent() const { return node_ ? node_->Parent() : nullptr; }
  void SetShown(bool shown) const {
    if (node_) node_->SetActive(shown);
  }

 private:
  Ref<Node> node_;
};

inline void SetShown(Element element, bool shown) { element.SetShown(shown); }
inline Element ParentOf(Element element) { return element.Parent(); }
void SetShown(std::initializer_list<Element> elements, bool shown);
void SetAllShown(const std::vector<Ref<Node>>& nodes, bool shown);
// An index outside the list hides them all.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index);

// "02:05" for 125.7.
std::string MinutesAndSeconds(float seconds);

// A window's action is on the back-key stack once, however often the window is opened.
void AddBackAction(const Callback<>& action);
void RemoveBackAction(const Callback<>& action);

}  // namespace karvoss
