#pragma once

#include <memory>

#include "platform/render/culling_group.h"
#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class MeshRenderer;
class UiButton;

// Buttons that hide and show the main camera's layers one by one, or all at once, and the mission display.
class TestCulling : public Component {
 public:
  Ref<UiButton> enemy;
  Ref<UiButton> player;
  Ref<UiButton> decor;
  Ref<UiButton> water;
  Ref<UiButton> def;
  Ref<UiButton> ground;
  Ref<UiButton> cullAll;
  Ref<UiButton> hudd;

  void OnCreate() override;
  void OnStart() override;

  // Flips the layer in the working mask, and shows that mask.
  void SetMask(const std::string& layerName);
  bool CullAll() const { return _isMask; }
  void SetCullAll(bool hidden);

 private:
  static void FlipDisplay();

  uint32_t layer = 0;
  bool _isMask = false;

  KV_FIELDS(TestCulling, Component, enemy, player, decor, water, def, ground, cullAll, hudd, SetMask,
            (CullAll, CullAll, SetCullAll));
};

// Hides what is drawn, one object after the other with a log on screen, to find what costs the frame time.
class fkdlsa : public Component {
 public:
  std::string text;

  void log(const std::string& line);

  void OnFrame() override;

  Routine Check();
  Routine DisableCanvas();
  Routine DisableCamera();

 private:
  Routine HideOneByOne(std::vector<Ref<Node>> objects);

  KV_FIELDS(fkdlsa, Component);
};

// Draws its camera into a texture one pixel wide.
class CameraTest : public Component {
 public:
  void OnStart() override;

  KV_FIELDS(CameraTest, Component);
};

// Shows beneath its own camera's picture what the other cameras drew into their textures.
class CameraTestTest : public Component {
 public:
  void OnStart() override;
  // Rendering follows the late hooks.
  void OnLateFrame() override;

 private:
  std::vector<Ref<Camera>> cameras;

  KV_FIELDS(CameraTestTest, Component);
};

// A culling group over every other mesh renderer of the scene, with spheres that follow them.
class CullingGroupBehaviour : public Component {
 public:
  static constexpr float kRadius = 4;

  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  CullingGroup* Group() const { return localCullingGroup.get(); }

 private:
  static void OnStateChanged(const CullingGroupEvent& event);

  std::unique_ptr<CullingGroup> localCullingGroup;
  std::vector<Ref<MeshRenderer>> meshRenderers;
  std::vector<Ref<Node>> meshTransforms;
  std::vector<BoundingSphere> cullingPoints;

  KV_FIELDS(CullingGroupBehaviour, Component);
};

}  // namespace karvoss
