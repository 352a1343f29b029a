#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/anchor.h"

namespace karvoss {

// The rectangle of an interface element, in layout units, y up. The node's origin is its pivot, so the node's
// local and world position may be read and written too. Every change takes effect at once, also on hidden
// nodes and on descendants. A node without one shares the area of its parent.
class UiRect : public Component {
 public:
  // Adds one that fills the parent when the node has none.
  static Ref<UiRect> Of(Ref<Node> node) { return node->GetOrAdd<UiRect>(); }
  // In the node's own coordinates; works for nodes without a rectangle.
  static Rect AreaOf(Ref<Node> node);

  const Rect& Area() const { return area_; }
  Rect AreaInParent() const;
  Vec2 Size() const { return area_.Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Keeps the pivot where it is. Along a stretched axis this changes the margins.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }

  // How far the element is moved from where its anchor puts it.
  Vec2 AnchoredPosition() const { return Vec2(node->LocalPosition()) - home_; }
  void SetAnchoredPosition(Vec2 position) { SetLocalPosition(home_ + position); }
  // The node's, leaving its z alone.
  void SetLocalPosition(Vec2 position);

  // From the anchor's bottom left corner to the element's, and likewise at the top right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  // Unless set, an element with a size sits in the centre and one without fills its parent.
  UiAnchor Anchor() const;
  void SetAnchor(UiAnchor anchor);
  // In fractions of the element. Unless set, it is the anchor's point.
  Vec2 Pivot() const { return pivot_ == kUnset ? Anchor().Point() : pivot_; }
  void SetPivot(Vec2 pivot);
  // Counts along stretched axes only.
  UiMargin Margin() const { return margin_; }
  void SetMargin(UiMargin margin);

  // The anchored position, for a centred child, of a point of 0..1 across this rectangle.
  Vec2 FromViewport(Vec2 point) const { return (point - 0.5f) * Size(); }

  void OnLoaded() override;
  void OnParentChanged() override;

 private:
  static inline const Vec2 kUnset{kInfinity};

  static void PlaceChildren(Node& parent);
  void Place();
  Rect AnchorArea() const;
  Vec2 WrittenSize() const { return size_; }
  void WriteSize(Vec2 size);

  UiAnchor anchor_{kUnset, kUnset};
  Vec2 pivot_ = kUnset;
  Vec2 size_{};
  UiMargin margin_;
  Vec2 home_{};  // The local position at which the anchored position is zero. Listed so that copies keep it.
  Rect area_;
  bool loaded_ = false;
  bool hasSurroundings_ = false;

  KV_FIELDS(UiRect, Component, (anchor, anchor_), (pivot, pivot_), (margin, margin_), (home, home_),
            (size, WrittenSize, WriteSize), (at, AnchoredPosition, SetAnchoredPosition));
};

}  // namespace karvoss
