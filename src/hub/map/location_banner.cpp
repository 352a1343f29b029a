#include "hub/map/location_banner.h"

#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

// Rather than be cut off, a plate fades out, and back in once there is room for it again.
constexpr float kFadeSeconds = 0.15f;

// The area of a rect in the space of another node.
Rect AreaIn(const Node& space, const UiRect& rect) {
  const Vec2 a = space.PointToLocal(rect.node->PointToWorld(Vec3(rect.Area().min, 0)));
  const Vec2 b = space.PointToLocal(rect.node->PointToWorld(Vec3(rect.Area().max, 0)));
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

KV_REGISTER(LocationBanner);

void LocationBanner::OnStart() { home_ = node->Get<UiRect>()->AnchoredPosition().x; }

void LocationBanner::OnEnable() { opened_ = true; }

LocationBanner::Span LocationBanner::Seen(float bottom, float top) const {
  const Node& map = *node->Parent();
  const Rect seen = AreaIn(map, *view);
  Span span{seen.min.x, seen.max.x};
  for (const Ref<UiRect>& cover : covers) {
    if (!cover->node->IsActiveInScene()) continue;
    const Rect area = AreaIn(map, *cover);
    if (area.min.y >= top || area.max.y <= bottom) continue;
    // A cover takes its side of the view away.
    if (area.Centre().x < seen.Centre().x) {
      span.left = std::max(span.left, area.max.x);
    } else {
      span.right = std::min(span.right, area.min.x);
    }
  }
  return {span.left + gap, span.right - gap};
}

void LocationBanner::OnLateFrame() {
  const Ref<UiRect> plate = node->Get<UiRect>();
  const Vec2 at = plate->AnchoredPosition(), position = node->LocalPosition();
  const float shift = at.x - position.x;  // From where the plate's node is to where it is laid out.
  const Rect extent = plate->Area();      // About the node.
  const float home = home_ - shift;
  const float stripLeft = home + extent.Centre().x - stripWidth / 2;
  const Span seen = Seen(position.y + extent.min.y, position.y + extent.max.y);
  // The ranges of the node's position that keep the plate whole in what is seen, and in its own location.
  const Span inSight{seen.left - extent.min.x, seen.right - extent.max.x};
  const Span inLocation{stripLeft - extent.min.x, stripLeft + stripWidth - extent.max.x};
  const Span both{std::max(inSight.left, inLocation.left), std::min(inSight.right, inLocation.right)};
  const Rect whole = AreaIn(*node->Parent(), *view);
  const bool fits = both.left <= both.right && position.y + extent.min.y >= whole.min.y &&
                    position.y + extent.max.y <= whole.max.y;
  // Where it does not fit, across or up and down, it waits out of sight, at the end of its location that is
  // nearest to the view.
  const float x = fits ? std::clamp(home, both.left, both.right)
                       : std::clamp(std::clamp(home, inSight.left, std::max(inSight.right, inSight.left)),
                                    inLocation.left, std::max(inLocation.right, inLocation.left));
  if (x != position.x) plate->SetAnchoredPosition({x + shift, at.y});
  const Ref<UiGroup> group = node->Get<UiGroup>();
  const float shown = fits ? 1 : 0;
  group->alpha = std::exchange(opened_, false)
                     ? shown
                     : MoveTowards(group->alpha, shown, Time::UnscaledDelta() / kFadeSeconds);
}

}  // namespace karvoss
