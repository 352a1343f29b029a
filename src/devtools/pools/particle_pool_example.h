#pragma once

#include "core/pools/pool_base.h"

namespace karvoss {

// Pooled effects spawned at a point, and pooled debris that flies a simple ballistic path and switches
// itself off when its time is up.
class ParticlePoolExample : public PoolBase {
 public:
  KV_NESTED_ENUM(Explosion, exp1, exp2);
  KV_NESTED_ENUM(Scrups, scrup1, scrup2, scrup3, scrup4, scrup5, scrup6, scrup7);

  // One piece of debris in flight.
  struct ScrapObject {
    explicit ScrapObject(Ref<Node> piece) : transform(std::move(piece)) {}

    Ref<Node> transform;
    float gravity = 0;
    float lifeTime = 0;  // Seconds.
    bool rotate = false;
    float time = 0;
    Vec3 force{};    // The velocity, in units a second.
    float iter = 0;  // How much faster it falls in the next step.
  };

  std::vector<ScrapObject> activeScraps;
  bool isUpdate = false;  // The debris routine runs.

  // Made on first use; it goes with the scene.
  static Ref<ParticlePoolExample> instance();
  static void set_instance(Ref<ParticlePoolExample> value) { instance_ = std::move(value); }

  void Init();

  // Empty for a value without one.
  static std::string getParticleName(Explosion explosion);
  static std::string getScrapName(Scrups scrap);

  // The layer is not used.
  Ref<Node> Animate(Explosion explosion, Vec3 position, int layer);
  Ref<Node> Animate(Scrups scrap, Vec3 position, int layer);
  Ref<Node> Scrup(Scrups scrap, Vec2 start, float angle, float force, float lifeTime, bool rotate,
                  float gravity, int layer);

 protected:
  virtual Ref<Node> _animateScrap(Ref<Node> object, Vec2 start, float angle, float force, float lifeTime,
                                  bool rotate, float gravity);

 private:
  Routine updateScraps();
  void Fly(ScrapObject& scrap) const;

  static inline Ref<ParticlePoolExample> instance_;
  KV_RESETS(instance_);

  KV_FIELDS(ParticlePoolExample, PoolBase);
};

// Two buttons: one effect at the origin, and one piece of debris thrown upwards.
class ParticlePoolExampleCall : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  KV_FIELDS(ParticlePoolExampleCall, Component);
};

}  // namespace karvoss
