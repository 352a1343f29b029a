// Layouts place the shown children of their node in sibling order.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/anchor.h"
#include "platform/ui/layout/arranger.h"

namespace karvoss {

class UiRect;

// Tells the parent's layout how to treat this child.
class UiLayoutItem : public Component {
 public:
  float width = -1;  // In place of its own, unless negative.
  float height = -1;
  float grow = 0;  // Above 0, its length is that share of what the others leave in a row or column.
  float longest = kInfinity;  // It grows no further.
  bool ignored = false;

  KV_FIELDS(UiLayoutItem, Component, width, height, grow, longest, ignored);
};

class UiLayout : public Component, public UiArranger {
 public:
  UiMargin padding;
  UiAnchor align;  // Where the children gather when there is room to spare.
  UiFit fit = UiFit::None;

 protected:
  std::vector<Ref<UiRect>> Items() const;
  Rect Room() const;
  // Resizes the node as `fit` asks, and returns the place of content of that size.
  Rect PlaceContent(Vec2 size);

  KV_FIELDS(UiLayout, Component, padding, align, fit);
};

class UiStack : public UiLayout {
 public:
  float spacing = 8;
  bool stretch = false;  // Children take the whole breadth.

  void Offer() override;
  void Arrange() override;

 protected:
  virtual int Axis() const = 0;

 private:
  void ShareOutRoom(const std::vector<Ref<UiRect>>& items) const;

  KV_FIELDS(UiStack, UiLayout, spacing, stretch);
};

// From left to right.
class UiRow : public UiStack {
  int Axis() const override { return 0; }
};

// From top to bottom.
class UiColumn : public UiStack {
  int Axis() const override { return 1; }
};

// Row by row, in cells of one size.
class UiGrid : public UiLayout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{8};
  int columns = 0;  // With 0, as many as there is room for.

  void Offer() override;
  void Arrange() override;

  KV_FIELDS(UiGrid, UiLayout, cellSize, spacing, columns);
};

}  // namespace karvoss
