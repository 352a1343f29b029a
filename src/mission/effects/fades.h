// Components that change how something looks over time.
#pragma once

#include "platform/scene/calls.h"

namespace karvoss {

class MeshRenderer;
class UiGraphic;

// Fades a picture in, holds it and fades it out. Times are seconds of game time, which it also sets running.
class AlphaActor : public Component {
 public:
  Ref<UiGraphic> target;
  bool startAutomaticaly = true;
  Color startColor{1, 1, 1, 0};
  Color finishColor = kWhite;
  float startDelay = 0;
  float inTime = 1;
  float stayTime = 1;
  float outTime = 1;  // Below 0 the picture stays.
  Calls callback;     // When it is over.

  void Run();

  void OnStart() override;

 private:
  Routine Fade();
  Routine Shift(Color from, Color to, float seconds);

  KV_FIELDS(AlphaActor, Component, target, startAutomaticaly, startColor, finishColor, startDelay, inTime,
            stayTime, outTime, callback, Run);
};

// Drives the material of a ball of fire, and hides it when it has burnt out.
class ExplosionAnim : public Component {
 public:
  Ref<MeshRenderer> mesh;  // Left out: the one on its node.
  float lifeTime = 5;      // Shapes the colour ramp; it does not change how long the effect lasts.

  void OnEnable() override;
  void OnFrame() override;

 private:
  float currentTime_ = 0;

  KV_FIELDS(ExplosionAnim, Component, mesh, lifeTime);
};

// Replaces the sky's fill light while it is enabled, and follows its colour meanwhile, so that an animator
// can fade the light.
class AmbientColor : public Component {
 public:
  Color color = kWhite;

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  KV_FIELDS(AmbientColor, Component, color);
};

}  // namespace karvoss
