#include "platform/particles/particle_system.h"
#include "platform/physics/wheel_collider.h"

namespace karvoss {

// Lets the particle system on its node emit only while a wheel rolls over the ground.
class WheelDust : public Component {
 public:
  Ref<WheelCollider> wheel;
  float leastRpm = 40;

  void OnCreate() override { dust_ = node->Get<ParticleSystem>(); }
  void OnFrame() override { dust_->emission = wheel->IsGrounded() && std::abs(wheel->Rpm()) > leastRpm; }

 private:
  Ref<ParticleSystem> dust_;

  KV_FIELDS(WheelDust, Component, wheel, leastRpm);
};

KV_REGISTER(WheelDust);

}  // namespace karvoss
