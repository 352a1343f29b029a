#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;

// Gives the UiImage on its node a photograph of a 3D template, as large as fits and on a clear ground. Only
// the template's meshes are used, and the photograph is taken once.
class ModelPicture : public Component {
 public:
  Ref<Node> model;
  Vec2 view{10, -28};  // The camera's pitch and yaw, in degrees.

  void OnEnable() override;
  void OnDisable() override { ClearStudio(); }
  void OnLateFrame() override;

 private:
  void BuildStudio();
  void Aim(const std::vector<Bounds>& pieces) const;
  void ClearStudio();

  // Stands among copies of the meshes until there is a GL context to draw them with.
  Ref<Camera> camera_;
  bool taken_ = false;

  static inline int studiosBuilt_ = 0;
  KV_RESETS(studiosBuilt_);

  KV_FIELDS(ModelPicture, Component, model, view);
};

}  // namespace karvoss
