#pragma once

#include "vehicles/car2d/module_base.h"

namespace karvoss {
class Animator;
}

namespace karvoss::Norvane::Car2D::Modules {
namespace Interfaces {

class ISkinerModule {
 public:
  virtual void Init() = 0;
  virtual void ChangeProgres(float progress, const std::string& animation, const std::string& boolname) = 0;

 protected:
  ~ISkinerModule() = default;
};

}  // namespace Interfaces

// Shows a skin at a point of its animation, such as a car's wear at a share of its health.
class AnimatorSkiner : public Car2DModuleBase, public Interfaces::ISkinerModule {
 public:
  Ref<Animator> SkinChanging;

  void Init() override;
  virtual void Init(Ref<Animator> skin);
  // Poses the state `animation` at `progress` seconds, then plays `effectName` from its start, if given.
  void ChangeProgres(float progress, const std::string& animation, const std::string& effectName) override;

  // The same, for content's calls, which take one value.
  struct Progres {
    float progress = 0;
    std::string animation;
    std::string effectName;
    KV_RECORD(Progres, progress, animation, effectName);
  };
  void ChangeProgresTo(Progres to) { ChangeProgres(to.progress, to.animation, to.effectName); }

  KV_FIELDS(AnimatorSkiner, Car2DModuleBase, SkinChanging, (ChangeProgres, ChangeProgresTo));
};

}  // namespace karvoss::Norvane::Car2D::Modules
