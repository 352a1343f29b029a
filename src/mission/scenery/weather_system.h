#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class ParticleSystem;

KV_ENUM(WeatherType, Snow, SnowStorm, Sand, SandStorm, Leaves, Rain, Ember, Fog);

// The root of the template "Weather": emitters for every kind of weather, of which one kind runs at a time.
class WeatherSystem : public Component {
 public:
  struct WeatherEffect {
    WeatherType Type = WeatherType::Snow;
    std::vector<Ref<ParticleSystem>> Effect;
    KV_RECORD(WeatherEffect, Type, Effect);
  };

  std::vector<WeatherEffect> WeatherEffects;
  bool Enabled = false;  // While off, nothing is switched and nothing moves.
  // With a camera to follow, the effects drift by this share of its movement.
  bool Move = true;
  Vec2 MovementVelocity{};

  // Made in the active scene on first use.
  static Ref<WeatherSystem> instance();

  void Init(bool enable, Ref<Camera> camera);
  // What is in the air when a kind is switched off falls to its end.
  void EnableEffect(WeatherType type);
  void DisableEffecct(WeatherType type);

  void OnFrame() override;

 private:
  Ref<Camera> mainCamera_;
  std::optional<Vec3> previousePosition_;

  KV_FIELDS(WeatherSystem, Component, WeatherEffects, Enabled, Move, MovementVelocity);
};

}  // namespace karvoss
