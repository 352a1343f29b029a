#pragma once

#include "platform/scene/component.h"

namespace karvoss {

struct DisplayItem;

// Hands each frame's touches to the pointer handlers. It needs no object in the scene.
class Pointers {
 public:
  // The node that a tap on the pixel would land on; empty when there is none.
  static Ref<Node> HitAt(Vec2 pixel);
  // For asking about many pixels, with a display list that was collected once.
  static Ref<Node> HitAt(Vec2 pixel, const std::vector<DisplayItem>& items);
  // The same, without the world behind the interface.
  static Ref<Node> InterfaceAt(Vec2 pixel);
  // Whether the first finger, or that one, is on the interface.
  static bool IsOverInterface();
  static bool IsOverInterface(int finger);
  // The node whose handlers would hear a press on this one.
  static Ref<Node> PressTargetOf(Ref<Node> node);
};

// A component beside a camera, through which taps that miss the interface reach the world.
class WorldHitSource {
 public:
  virtual Ref<Node> NodeAt(Vec2 pixel) const = 0;

 protected:
  ~WorldHitSource() = default;
};

// Lets a scene switch taps off by hiding an object: while there are such components and none of them is
// running, no handler hears anything.
class UiEventSystem : public Component {
 public:
  static bool LetsTapsThrough();

  void OnCreate() override;
};

}  // namespace karvoss
