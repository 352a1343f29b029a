/*
 * Walks the tree under each root canvas in the layout phase, with Offer on the way down and
 * Arrange on the way back up. A parent can thus size its children before they arrange themselves,
 * and measure them afterwards.
 */
#include "platform/ui/layout/arranger.h"

#include "platform/scene/frames.h"
#include "platform/ui/canvas.h"

namespace karvoss {
namespace {

// By index, since an arranger may give its node a rectangle.
void CallArrangers(const Node& node, void (UiArranger::*step)()) {
  for (size_t i = 0; i < node.ComponentsView().size(); ++i) {
    const Ref<Component> component = node.ComponentsView()[i];
    if (const auto arranger = component.As<UiArranger>(); arranger && component->IsEnabled())
      (*arranger.*step)();
  }
}

void LayOutCanvases() {
  for (const Ref<Canvas>& canvas : Canvas::Roots()) {
    Guarded(&*canvas, [&] {
      // This comes first because the canvas's own rectangle is the room that the elements below it
      // share.
      canvas->FitToScreen();
      LayOutNow(canvas->node);
    });
  }
}

KV_SYSTEM(Phase::Layout, &LayOutCanvases);

}  // namespace

void LayOutNow(Ref<Node> node) {
  CallArrangers(*node, &UiArranger::Offer);
  for (const Ref<Node>& child : node->ChildrenView()) {
    if (child->IsActive()) LayOutNow(child);
  }
  CallArrangers(*node, &UiArranger::Arrange);
}

}  // namespace karvoss
