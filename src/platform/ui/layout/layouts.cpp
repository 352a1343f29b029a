/*
 * Sizes children in Offer and positions them in Arrange. Both begin with Items, which picks the
 * children that take part and applies their fixed sizes. Arrange then measures the content, lets
 * PlaceContent fit the node and align the content, and puts each child's corner in its place.
 */
#include "platform/ui/layout/layouts.h"

#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

float GrowthOf(const UiRect& rect) {
  const Ref<UiLayoutItem> item = rect.node->Get<UiLayoutItem>();
  return item ? item->grow : 0;
}

void SetLength(UiRect& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

// A child that stretched with its parent along a fitted side would make the parent grow without end.
void Unstretch(UiRect& rect) {
  const UiAnchor anchor = rect.Anchor();
  if (!anchor.Stretches(0) && !anchor.Stretches(1)) return;
  // The size is read before the anchor changes and set again after it, so the child keeps the size
  // it had while stretched.
  const Vec2 size = rect.Size();
  rect.SetAnchor({});
  rect.SetSize(size);
}

// The area's corner is relative to the node's own position: if it is (-50, -20), putting the
// corner at (0, 0) moves the node to (50, 20).
void PutCorner(UiRect& rect, Vec2 bottomLeft) { rect.SetLocalPosition(bottomLeft - rect.Area().min); }

}  // namespace

KV_REGISTER(UiLayoutItem, UiLayout, UiStack, UiRow, UiColumn, UiGrid);

std::vector<Ref<UiRect>> UiLayout::Items() const {
  std::vector<Ref<UiRect>> items;
  for (const Ref<Node>& child : node->ChildrenView()) {
    const Ref<UiLayoutItem> item = child->Get<UiLayoutItem>();
    if (!child->IsActive() || (item && item->ignored)) continue;
    const Ref<UiRect> rect = UiRect::Of(child);
    Unstretch(*rect);
    // Fixed sizes are set again at the start of Arrange, so they win over a size that Offer gave
    // by stretching or sharing.
    if (item && item->width >= 0) rect->SetWidth(item->width);
    if (item && item->height >= 0) rect->SetHeight(item->height);
    items.push_back(rect);
  }
  return items;
}

Rect UiLayout::Room() const { return padding.Inset(UiRect::AreaOf(node)); }

Rect UiLayout::PlaceContent(Vec2 size) {
  for (const int axis : {0, 1}) {
    if (FitsAlong(fit, axis)) SetLength(*UiRect::Of(node), axis, size[axis] + padding.Total()[axis]);
  }
  // Read only after the fitting above, which changes the room. Along a fitted axis the room then
  // equals the content and `align` has nothing to shift.
  const Rect room = Room();
  const Vec2 corner = room.min + (room.Size() - size) * align.Point();
  return {corner, corner + size};
}

void UiStack::Offer() {
  const std::vector<Ref<UiRect>> items = Items();
  const int across = 1 - Axis();
  if (stretch) {
    for (const Ref<UiRect>& item : items) SetLength(*item, across, Room().Size()[across]);
  }
  ShareOutRoom(items);
}

void UiStack::ShareOutRoom(const std::vector<Ref<UiRect>>& items) const {
  // Each child takes off one spacing, though there is one gap fewer than children; the extra
  // spacing makes up for that. With a room of 300, spacing 8, one child of 60 and two that grow by
  // 1 and 3, 308 - 68 - 8 - 8 leaves 224, shared as 56 and 168.
  float spare = Room().Size()[Axis()] + spacing, shares = 0;
  for (const Ref<UiRect>& item : items) {
    shares += GrowthOf(*item);
    spare -= spacing + (GrowthOf(*item) > 0 ? 0 : item->Size()[Axis()]);
  }
  for (const Ref<UiRect>& item : items) {
    if (GrowthOf(*item) <= 0) continue;
    const float share = std::max(spare, 0.f) * GrowthOf(*item) / shares;
    // What `longest` cuts off is not shared out again; it stays as spare room for `align`.
    SetLength(*item, Axis(), std::min(share, item->node->Get<UiLayoutItem>()->longest));
  }
}

void UiStack::Arrange() {
  std::vector<Ref<UiRect>> items = Items();
  const int along = Axis(), across = 1 - along;
  Vec2 total{};
  for (const Ref<UiRect>& item : items) {
    total[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
    total[across] = std::max(total[across], item->Size()[across]);
  }
  const Rect content = PlaceContent(total);
  if (along == 1) std::ranges::reverse(items);  // A column is filled from the bottom, as y runs upwards.
  Vec2 corner = content.min;
  for (const Ref<UiRect>& item : items) {
    corner[across] = content.min[across] + (total[across] - item->Size()[across]) * align.Point()[across];
    PutCorner(*item, corner);
    corner[along] += item->Size()[along] + spacing;
  }
}

void UiGrid::Offer() {
  for (const Ref<UiRect>& item : Items()) item->SetSize(cellSize);
}

void UiGrid::Arrange() {
  const std::vector<Ref<UiRect>> items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = cellSize + spacing;
  // A row of n cells has n - 1 gaps, hence the added spacing: a room of 320 with cells of 100 and
  // spacing 8 gives 328 / 108, so 3. The clamp keeps the divisor below at 1 or more, even with no
  // children.
  const int perRow = Clamp(columns > 0 ? columns : FloorToInt((Room().Size().x + spacing.x) / pitch.x), 1,
                           std::max(count, 1));
  const int rows = (count + perRow - 1) / perRow;
  // Takes off the spacing after the last cell; with no rows that would be negative, hence the
  // floor of 0.
  const Rect content = PlaceContent(glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0)));
  for (int i = 0; i < count; ++i)
    PutCorner(*items[i], content.min + Vec2(i % perRow, rows - 1 - i / perRow) * pitch);
}

}  // namespace karvoss
