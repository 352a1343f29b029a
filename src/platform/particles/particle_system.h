#pragma once

#include <vector>

#include "platform/maths/curve.h"
#include "platform/maths/random.h"
#include "platform/render/gradient.h"
#include "platform/render/renderer.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Mesh;
class Texture;

KV_ENUM(ParticleLook, Puff, Glow, Spark, Square, Shard, Star, Ring);

// A number that each particle picks for itself. In content: one number, or [least, most].
struct ValueRange {
  float least = 0;
  float most = least;

  static ValueRange FromJson(const Json& json);
  Json ToJson() const;

  float Pick(RandomStream& random) const { return random.Range(least, most); }
};

// Emits, moves and draws particles; docs/particles.md explains the fields.
class ParticleSystem : public Renderer {
 public:
  bool playOnEnable = true;
  bool loop = true;
  bool prewarm = false;
  float duration = 1;  // Seconds a round.
  float delay = 0;     // Seconds before the first round.

  bool emission = true;   // Off, it makes no new particles; the living ones go on.
  float rate = 10;        // Particles a second.
  float ratePerUnit = 0;  // Particles a unit that the node travels.
  int burst = 0;          // Particles at the start of each round.
  int maxParticles = 300;

  Vec3 area{0, 0, 0};
  Vec3 direction{0, 1, 0};
  float spread = 15;  // Degrees.
  ValueRange lifetime{1};
  ValueRange speed{1};
  ValueRange size{0.5f};
  ValueRange rotation{0, 360};
  ValueRange spin{0};  // Degrees a second.
  Color color = kWhite;
  std::vector<Color> colors;

  float gravity = 0;  // Units a second squared, downwards.
  Vec3 wind{0, 0, 0};
  float drag = 0;
  float wobble = 0;
  float inheritVelocity = 0;
  bool local = false;

  Curve sizeOverLife;
  Gradient colorOverLife;
  ParticleLook look = ParticleLook::Puff;
  float stretch = 0.04f;  // Seconds.
  Asset<Texture> texture;
  Asset<Mesh> mesh;
  bool additive = false;
  bool lit = false;

  // All of these act on the systems of shown children too.
  // Goes on after a pause, and begins again when stopped.
  void Play();
  void Pause();
  // Ends the emission; living particles go on.
  void Stop();
  void Clear();
  // From the beginning, without the old particles.
  void Replay();
  // Advances by that time, in place of this frame's game time, even when paused.
  void Simulate(float seconds);

  // Not paused, and emitting or with living particles.
  bool IsPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
  bool IsPaused() const { return paused_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // At once, whatever the switches say.
  void Emit(int count);

  Bounds WorldBounds() const override;
  bool HasMeshes() const override { return static_cast<bool>(mesh); }
  void AddMeshes(std::vector<MeshDraw>& draws) const override;
  void AddTriangles(DrawList& list, const View& view, const Lighting& lighting) const override;

  void OnEnable() override;
  void OnDisable() override;
  static void AdvanceAll();

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float phase;  // Radians; sets it apart in its swaying and tumbling.
  };

  // A particle as it is to be drawn.
  struct Appearance {
    Vec3 position;
    Vec3 velocity;
    float size;
    Color color;
  };

  void Begin();
  void Advance(float seconds);
  void Move(Particle& particle, float seconds) const;
  void RunEmitter(float seconds, Vec3 travel);
  void Spawn(Vec3 shift, float age);
  float Scale() const;
  Appearance AppearanceOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  RandomStream random_;
  bool emitting_ = false;
  bool paused_ = false;
  bool burstDue_ = false;
  bool fresh_ = false;  // It has not advanced since it began.
  float clock_ = 0;     // Seconds into the round; negative during the delay.
  float owed_ = 0;      // The part of a particle that is due.
  Vec3 lastPosition_{};
  Vec3 nodeVelocity_{};
  int64_t simulatedFrame_ = -1;

  KV_FIELDS(ParticleSystem, Renderer, playOnEnable, loop, prewarm, duration, delay, emission, rate,
            ratePerUnit, burst, maxParticles, area, direction, spread, lifetime, speed, size, rotation, spin,
            color, colors, gravity, wind, drag, wobble, inheritVelocity, local, sizeOverLife, colorOverLife,
            look, stretch, texture, mesh, additive, lit, Play, Pause, Stop, Clear, Replay, Emit);
};

}  // namespace karvoss
