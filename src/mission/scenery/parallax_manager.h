#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;

// The root of a background. It stands just before the main camera's far plane, scaled so that ten of its
// units fill the view's height, and repeats each layer without end.
class ParallaxManager : public Component {
 public:
  // One copy of a layer. Copies that have left the view are used again.
  struct ParallaxPart {
    Ref<Node> Decor;
    std::optional<size_t> Prev;  // The neighbours, by their place in the layer's list.
    std::optional<size_t> Next;
    bool active = false;
  };

  struct ParallaxItem {
    Ref<Node> decor;  // It needs a sprite that tiles.
    // x: how much of the camera's travel the layer follows; its world scale would be all of it.
    // y: 1 keeps its height on the screen, 0 its height in the world.
    Vec2 dragCoof{};
    float OffsetX = 0;  // World units between repeats.
    float minY = 0;     // Limits of its vertical drag.
    float maxY = 0;
    bool runFixedObject = false;  // It also drifts to the left by itself.
    float speedFixedRun = 1;

    float beginY = 0;
    float currentDragByY = 0;
    float left = 0;  // Its edges from its own position, in world units.
    float right = 0;
    std::vector<ParallaxPart> decors;

    KV_RECORD(ParallaxItem, decor, dragCoof, OffsetX, minY, maxY, runFixedObject, speedFixedRun);
  };

  std::vector<ParallaxItem> Decors;

  // Makes the background of the running mission's task or, without one, that of the path.
  static Ref<Node> Init(const std::string& path);
  static Ref<Node> Init(Ref<Node> deco);

  void OnCreate() override;
  void OnLateFrame() override;
  // After the race camera has moved.
  int Order() const override { return 100; }

 private:
  static void Prepare(ParallaxItem& layer);
  static void AddNeighbour(ParallaxItem& layer, size_t of, float side);
  static void Remove(ParallaxItem& layer, ParallaxPart& part);
  void Drag(ParallaxItem& layer, Vec2 cameraStep) const;
  void CoverView(ParallaxItem& layer) const;

  Ref<Camera> camera_;
  Vec2 camPrevPoint_{};
  float frustumHeight_ = 0;

  KV_FIELDS(ParallaxManager, Component, Decors);
};

// Keeps its object unturned.
class ParallaxTest : public Component {
 public:
  void OnFrame() override { node->SetRotation(kNoRotation); }
};

}  // namespace karvoss
