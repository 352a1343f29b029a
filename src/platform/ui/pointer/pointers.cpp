/*
 * Turns the frame's touches and wheel into calls on handlers. In the input phase Dispatch passes
 * each touch to its Finger, which asks Pointers what lies under it and works out hovering,
 * pressing and dragging from that. A Finger keeps the lists of handlers that heard a beginning, so
 * that the same ones hear the end. Dispatch does this only while UiEventSystem lets taps through;
 * otherwise it ends what is under way.
 */
#include "platform/ui/pointer/pointers.h"

#include <ranges>

#include "platform/input/input.h"
#include "platform/panels/panels.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/frames.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/display_list.h"
#include "platform/ui/pointer/pointer_handlers.h"
#include "platform/ui/ui_graphic.h"

namespace karvoss {
namespace {

constexpr float kDragThreshold = 10;  // Layout units.

template <class Handler>
std::vector<Ref<Handler>> RunningOn(Ref<Node> node) {
  std::vector<Ref<Handler>> handlers = node ? node->GetAll<Handler>() : std::vector<Ref<Handler>>{};
  std::erase_if(handlers,
                [](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsRunning(); });
  return handlers;
}

template <class Handler>
Ref<Node> Nearest(Ref<Node> node) {
  while (node && RunningOn<Handler>(node).empty()) node = node->Parent();
  // The node itself counts first; the result is empty when no ancestor has a running handler
  // either.
  return node;
}

// `Parameter` is deduced from the method alone; type_identity_t keeps the argument from giving a
// second, conflicting deduction.
template <class Handler, class Parameter>
void Tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*method)(Parameter),
          std::type_identity_t<Parameter> argument) {
  for (const Ref<Handler>& handler : handlers) {
    // A handler earlier in the list may have destroyed this one, so each is tested just before its
    // call.
    if (handler) Guarded(&*handler.template As<Component>(), [&] { (*handler.*method)(argument); });
  }
}

// One finger, from its press to its release. Whoever heard the beginning of something hears its end, even
// when hidden meanwhile.
class Finger {
 public:
  void Follow(const Touch& touch) {
    event_.finger = touch.finger;
    event_.position = touch.position;
    event_.delta = touch.delta;
    event_.hit = Pointers::HitAt(touch.position);
    // The order matters: enter comes before down, Press records the start that Drag measures from,
    // and a drag begun by the last movement can still cancel the click.
    Hover(event_.hit);
    if (touch.phase == TouchPhase::Began) Press();
    if (touch.delta != Vec2(0)) Drag();
    // Both sides may be empty, for instance over a plain picture. That counts as a click, but
    // there is no node and so no handler to hear it.
    if (touch.phase == TouchPhase::Ended) Lift(Pointers::PressTargetOf(event_.hit) == pressed_);
  }

  void Lift(bool clicks) {
    // EndPress clears `pressed_`, so the node is kept for the click. Its handlers are looked up
    // afresh, and one that the release has stopped hears no click.
    const Ref<Node> pressed = pressed_;
    EndPress();
    if (clicks) Tell(RunningOn<PressHandler>(pressed), &PressHandler::OnPointerClick, event_);
    Tell(std::exchange(dragHandlers_, {}), &DragHandler::OnEndDrag, event_);
    Hover({});
  }

 private:
  void Hover(Ref<Node> node) {
    std::vector<Ref<HoverHandler>> now;
    for (; node; node = node->Parent())
      std::ranges::copy(RunningOn<HoverHandler>(node), std::back_inserter(now));
    const auto without = [](auto list, const auto& others) {
      std::erase_if(list, [&](const auto& handler) { return std::ranges::count(others, handler) > 0; });
      return list;
    };
    // Only the differences are told. When the finger slides from one button to another in the same
    // panel, the first hears an exit and the second an enter, while the panel, being in both
    // lists, hears nothing.
    const std::vector<Ref<HoverHandler>> before = std::exchange(hovered_, now);
    Tell(without(before, now), &HoverHandler::OnPointerExit, event_);
    Tell(without(now, before), &HoverHandler::OnPointerEnter, event_);
  }

  void Press() {
    event_.pressPosition = event_.position;
    pressed_ = Pointers::PressTargetOf(event_.hit);
    dragged_ = Nearest<DragHandler>(event_.hit);
    pressHandlers_ = RunningOn<PressHandler>(pressed_);
    Tell(pressHandlers_, &PressHandler::OnPointerDown, event_);
  }

  void EndPress() {
    pressed_ = {};
    Tell(std::exchange(pressHandlers_, {}), &PressHandler::OnPointerUp, event_);
  }

  void Drag() {
    if (!dragged_) return;
    if (!event_.dragging) {
      // Converts the threshold to pixels: on a screen twice as high as the layout it is 20. It
      // counts only until the drag begins.
      if (Distance(event_.position, event_.pressPosition) <
          kDragThreshold * Screen::Size().y / Canvas::kLayoutSize.y)
        return;
      event_.dragging = true;
      // Dragging a list by one of its buttons releases the button and leaves `pressed_` empty, so
      // no click follows. A node that hears both presses and drags keeps its press and can still
      // be clicked.
      if (dragged_ != pressed_) EndPress();
      dragHandlers_ = RunningOn<DragHandler>(dragged_);
      Tell(dragHandlers_, &DragHandler::OnBeginDrag, event_);
    }
    // Looked up each time, so a handler that has stopped running misses the movement, though it
    // still hears the end through `dragHandlers_`.
    Tell(RunningOn<DragHandler>(dragged_), &DragHandler::OnDrag, event_);
  }

  PointerEvent event_;
  Ref<Node> pressed_;
  Ref<Node> dragged_;
  std::vector<Ref<HoverHandler>> hovered_;
  std::vector<Ref<PressHandler>> pressHandlers_;
  std::vector<Ref<DragHandler>> dragHandlers_;
};

std::map<int, Finger> fingers;
std::vector<Ref<UiEventSystem>> eventSystems;
KV_RESETS(fingers, eventSystems);

void Dispatch() {
  if (!UiEventSystem::LetsTapsThrough()) {
    // The map is emptied before the handlers are told. They hear releases, drag ends and exits,
    // but no clicks.
    for (auto& [id, finger] : std::exchange(fingers, {})) finger.Lift(false);
    return;
  }
  for (const Touch& touch : Input::Touches()) {
    // A finger that was already down when taps were let through again gets a new Finger without a
    // press: it hovers, but neither drags nor clicks.
    fingers[touch.finger].Follow(touch);
    if (touch.phase == TouchPhase::Ended) fingers.erase(touch.finger);
  }
  if (Input::Wheel() != 0) {
    const Ref<Node> target = Nearest<WheelHandler>(Pointers::HitAt(Input::PointerPosition()));
    Tell(RunningOn<WheelHandler>(target), &WheelHandler::OnWheel, Input::Wheel());
  }
}

KV_SYSTEM(Phase::Input, &Dispatch);

bool TakesHit(const DisplayItem& item, Vec2 pixel) {
  const auto accepts = [pixel](const Ref<UiHitFilter>& filter) { return filter->AcceptsHit(pixel); };
  // A node without a running filter accepts the hit; with several, all must agree.
  return item.graphic->takesHits && item.context.takesHits && item.Covers(pixel) &&
         std::ranges::all_of(RunningOn<UiHitFilter>(item.graphic->node), accepts);
}

Ref<Node> TopmostAt(Vec2 pixel, const std::vector<DisplayItem>& items) {
  // Searched from the end of the display list, so of several items that take the hit the last one
  // wins.
  const auto hit = std::find_if(items.rbegin(), items.rend(),
                                [pixel](const DisplayItem& item) { return TakesHit(item, pixel); });
  return hit == items.rend() ? Ref<Node>{} : hit->graphic->node;
}

}  // namespace

KV_REGISTER(UiEventSystem);

Ref<Node> Pointers::HitAt(Vec2 pixel) { return HitAt(pixel, CollectDisplayList()); }

Ref<Node> Pointers::HitAt(Vec2 pixel, const std::vector<DisplayItem>& items) {
  if (Panels::Cover(pixel)) return {};
  // An element that takes the hit shields the world behind it, even if it has no handlers.
  if (const Ref<Node> element = TopmostAt(pixel, items)) return element;
  for (const Ref<Camera>& camera : Camera::All() | std::views::reverse) {
    for (const Ref<WorldHitSource>& source : RunningOn<WorldHitSource>(camera->node)) {
      if (const Ref<Node> node = source->NodeAt(pixel)) return node;
    }
  }
  return {};
}

Ref<Node> Pointers::InterfaceAt(Vec2 pixel) { return TopmostAt(pixel, CollectDisplayList()); }

bool Pointers::IsOverInterface() {
  return !Input::Touches().empty() && IsOverInterface(Input::Touches().front().finger);
}

bool Pointers::IsOverInterface(int finger) {
  return std::ranges::any_of(Input::Touches(), [finger](const Touch& touch) {
    return touch.finger == finger && (Panels::Cover(touch.position) || InterfaceAt(touch.position));
  });
}

Ref<Node> Pointers::PressTargetOf(Ref<Node> node) { return Nearest<PressHandler>(node); }

bool UiEventSystem::LetsTapsThrough() {
  std::erase_if(eventSystems, [](const Ref<UiEventSystem>& system) { return !system; });
  // With no event system at all, taps pass. Once some exist, at least one must be running, so
  // disabling the only one stops all pointers.
  return eventSystems.empty() ||
         std::ranges::any_of(eventSystems, [](const auto& system) { return system->IsRunning(); });
}

void UiEventSystem::OnCreate() { eventSystems.push_back(this); }

}  // namespace karvoss
