/*
 * Copies three public fields into a material every frame, and on disabling writes back the values
 * it read at the start.
 */
#include "platform/render/mesh_renderer.h"

namespace karvoss {

// Drives the rim light of its mesh's shared material, and so of everything else that uses that material.
class CarGameObjectController : public Component {
 public:
  Color color = kWhite;
  float rimPower = 0;
  bool useAim = false;

  void OnStart() override {
    material_ = node->Get<MeshRenderer>()->material;
    // Must be read before the first `Apply`: the material is shared, so the changed values would
    // otherwise outlast this component.
    begin_ = {material_->GetColor(RIMCOLOR), material_->GetFloat(RIMPOWER), material_->HasKeyword(USEAIM)};
  }
  void OnFrame() override { Apply({color, rimPower, useAim}); }
  void OnDisable() override { Apply(begin_); }

 private:
  static constexpr const char* RIMPOWER = "_RimPower";
  static constexpr const char* RIMCOLOR = "_RimColor";
  static constexpr const char* USEAIM = "USE_AIM";

  struct Rim {
    Color color;
    float power = 0;
    bool on = false;
  };

  void Apply(const Rim& rim) const {
    // Empty until `OnStart` has run, so being disabled before that changes nothing.
    if (!material_) return;
    material_->SetColor(RIMCOLOR, rim.color);
    material_->SetFloat(RIMPOWER, rim.power);
    material_->SetKeyword(USEAIM, rim.on);
  }

  Asset<Material> material_;
  Rim begin_;

  KV_FIELDS(CarGameObjectController, Component, color, rimPower, useAim);
};

KV_REGISTER(CarGameObjectController);

}  // namespace karvoss
