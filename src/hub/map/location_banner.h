// The name plate of a location on the world map.
#pragma once

#include "platform/maths/rect.h"
#include "platform/scene/component.h"

namespace karvoss {

class UiRect;

// Keeps a location's name plate whole while the map scrolls: it slides along its location's strip of the map,
// so that neither the edge of the map's view nor a panel laid over the view cuts it off. It never leaves its
// own location: where too little of that is seen to hold it, or the map is scrolled so far up or down that
// the view would cut it, it fades out instead.
class LocationBanner : public Component {
 public:
  void OnStart() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  // From left to right, in the space of the plate's parent, the scrolling map.
  struct Span {
    float left, right;
  };
  // What the player sees of the map between those heights.
  Span Seen(float bottom, float top) const;

  Ref<UiRect> view;                 // What the map's scrolling shows of it.
  std::vector<Ref<UiRect>> covers;  // What lies over the view, where shown: the side panel, buttons.
  float stripWidth = 480;  // Of the location's part of the map, centred on where the plate is laid out.
  float gap = 12;          // Kept from the edges and the covers. In layout units, as the width.

  float home_ = 0;
  bool opened_ = true;  // The first frame of a showing takes the plate's state at once, with no fade.

  KV_FIELDS(LocationBanner, Component, view, covers, stripWidth, gap);
};

}  // namespace karvoss
