// Volumes that set scenery, weather and sounds off.
#pragma once

#include "audio/audio.h"
#include "mission/scenery/weather_system.h"
#include "mission/triggers/trigger_volume.h"
#include "platform/scene/calls.h"

namespace karvoss {

class Animator;
class RigidBody;

class TRGAnimationActivator : public TriggerCurtain {
 public:
  Ref<Animator> targetAnimator;
  std::string trigger;

  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(TRGAnimationActivator, Component, targetAnimator, trigger);
};

// Makes its calls when the first thing enters.
class TRGEventTrigger : public TriggerBox {
 public:
  Calls onTriggerEnterTrigger;

  void OnCreate() override { node->SetLayer(Layers::Get("GameTrigger")); }
  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(TRGEventTrigger, Component, onTriggerEnterTrigger);
};

// Makes its calls whenever it meets a trigger with that tag.
class CONTutorialVehicle : public TriggerVolume {
 public:
  std::string collideWithTag = "Default";
  Calls onTutorialTrigger;

  void GenerateTrigger() { Invoke(onTutorialTrigger); }

  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(CONTutorialVehicle, Component, collideWithTag, onTutorialTrigger, GenerateTrigger);
};

class WeatherTrigger : public TriggerVolume {
 public:
  WeatherType Type = WeatherType::Snow;
  bool Enable = true;
  bool Once = true;

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool work_ = true;

  KV_FIELDS(WeatherTrigger, Component, Type, Enable, Once);
};

// Lets a kinematic body fall.
class Freezer : public TriggerVolume {
 public:
  Ref<RigidBody> Body;
  LayerMask CollideLayers;
  bool DisableLayer = false;  // The body then collides with nothing.

  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(Freezer, Component, Body, CollideLayers, DisableLayer);
};

// Slides an object away, once.
class TransformChanging : public TriggerVolume {
 public:
  LayerMask CollideLayers;
  Ref<Node> Target;
  Vec3 FinishPos{};           // Relative to where the target starts.
  bool DisableLayer = false;  // The target then collides with nothing.

  void OnStart() override { finish_ = Target->Position() + FinishPos; }
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  float time_ = 1;  // Seconds.
  Vec3 finish_{};
  bool isChanged_ = false;

  KV_FIELDS(TransformChanging, Component, CollideLayers, Target, FinishPos, (_Time, time_), DisableLayer);
};

// Loops a sound while the player's car is inside.
class SoundTrigger : public TriggerVolume {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  // A mission may end with the car inside.
  void OnDisable() override { Silence(); }

 private:
  void Silence();

  Audio::Action type_{};
  AudioAction* sound_ = nullptr;

  KV_FIELDS(SoundTrigger, Component, (_type, type_));
};

}  // namespace karvoss
