/*
 * Keeps an element's area and position in step with its anchor, pivot, margins and size. Changes
 * to these go through Place, which works from the nearest rectangle above and passes a changed
 * area on to the children. The area is measured from the pivot, which is the node's origin.
 */
#include "platform/ui/ui_rect.h"

namespace karvoss {

KV_REGISTER(UiRect);

Rect UiRect::AreaOf(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (const Ref<UiRect> rect = node->Get<UiRect>()) return rect->area_;
  }
  return {};
}

Rect UiRect::AreaInParent() const {
  const Vec2 position = node->LocalPosition(), scale = node->LocalScale();
  return {position + area_.min * scale, position + area_.max * scale};
}

void UiRect::SetSize(Vec2 size) {
  const Vec2 growth = size - Size();
  if (growth == Vec2(0)) return;
  size_ = size;
  // Shares the growth out by the pivot: 10 units wider at pivot 0.5 takes 5 off each side's
  // margin, so home stays put along a stretched axis.
  margin_.leftBottom -= growth * Pivot();
  margin_.rightTop -= growth * (1.f - Pivot());
  Place();
}

void UiRect::WriteSize(Vec2 size) {
  size_ = size;
  // Before OnLoaded the size is only stored; OnLoaded does the placing.
  if (loaded_) Place();
}

void UiRect::SetLocalPosition(Vec2 position) {
  const Vec3 present = node->LocalPosition();
  if (position != Vec2(present)) node->SetLocalPosition({position, present.z});
}

Vec2 UiRect::OffsetMin() const { return Vec2(node->LocalPosition()) + area_.min - AnchorArea().min; }
Vec2 UiRect::OffsetMax() const { return Vec2(node->LocalPosition()) + area_.max - AnchorArea().max; }

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  const Rect anchors = AnchorArea();
  SetSize(anchors.Size() + max - min);
  // Must follow SetSize, which renews area_.
  SetLocalPosition(anchors.min + min - area_.min);
}

UiAnchor UiRect::Anchor() const {
  if (anchor_.min != kUnset) return anchor_;
  return size_ == Vec2(0) ? UiAnchor::Fill() : UiAnchor{};
}

void UiRect::SetAnchor(UiAnchor anchor) {
  if (anchor == anchor_) return;
  // Fixes the pivot first, as an unset one would jump to the new anchor's point.
  pivot_ = Pivot();
  anchor_ = anchor;
  Place();
}

void UiRect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Place();
}

void UiRect::SetMargin(UiMargin margin) {
  margin_ = margin;
  Place();
}

void UiRect::OnLoaded() {
  // Settles the default now, while it still depends on the loaded size; otherwise a later SetSize
  // could turn a filling element into a centred one.
  anchor_ = Anchor();
  loaded_ = true;
  Place();
}

// The node's pose was settled by whoever moved it, unless the element had no surroundings to be placed in.
void UiRect::OnParentChanged() {
  const Vec2 position = node->LocalPosition();
  // Read before Place overwrites it.
  const bool keepsPosition = hasSurroundings_;
  Place();
  if (keepsPosition) SetLocalPosition(position);
}

Rect UiRect::AnchorArea() const { return Anchor().Within(AreaOf(node->Parent())); }

void UiRect::Place() {
  const Rect surroundings = AreaOf(node->Parent());
  hasSurroundings_ = surroundings != Rect{};
  const UiAnchor anchor = Anchor();
  const Vec2 pivot = Pivot();
  const Rect anchors = anchor.Within(surroundings);
  const Rect stretched = margin_.Inset(anchors);

  Vec2 size = size_, home = anchors.min;
  for (const int axis : {0, 1}) {
    if (!anchor.Stretches(axis)) continue;
    size[axis] = stretched.Size()[axis];
    home[axis] = stretched.min[axis] + size[axis] * pivot[axis];
  }
  if (home != home_) {
    // AnchoredPosition still subtracts the old home_ here, so the offset from the anchor survives
    // the move. Updating home_ first would lose it.
    SetLocalPosition(home + AnchoredPosition());
    home_ = home;
  }
  const Rect area{-pivot * size, (1.f - pivot) * size};
  // Stores the new area before the children read it through AreaOf, and stops the descent where
  // nothing changed.
  if (std::exchange(area_, area) != area) PlaceChildren(*node);
}

void UiRect::PlaceChildren(Node& parent) {
  for (const Ref<Node>& child : parent.ChildrenView()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    if (!rect) {
      // A node without a rectangle passes its parent's area through, so its children are affected
      // too.
      PlaceChildren(*child);
    } else if (rect->loaded_) {
      rect->Place();
    }
  }
}

}  // namespace karvoss
