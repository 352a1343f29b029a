#include "audio/audio.h"
#include "core/config/event_tables.h"
#include "platform/particles/particle_system.h"
#include "platform/time/clock.h"

namespace karvoss {

// The scene is stored in its winter dress, which this takes off from the configured date on.
class CrossmenuDisableWinter : public Component {
 public:
  void OnCreate() override {
    const auto winter = SCRCrossmenuDisableWinter::Instance();
    if (winter && Clock::Today() < winter->TimeDisable()) return;
    for (const Ref<Node>& object : _disableObject) object->SetActive(false);
    for (const Ref<Node>& object : _enableObject) object->SetActive(true);
  }

 private:
  std::vector<Ref<Node>> _disableObject;
  std::vector<Ref<Node>> _enableObject;

  KV_FIELDS(CrossmenuDisableWinter, Component, _disableObject, _enableObject);
};

// Sounds the blast when the particles of a burning fuse have lived their time.
class CrossmenuTntPlaySound : public Component {
 public:
  void PlaySound() {
    if (!_corotine.IsRunning()) _corotine = Start(Delay());
  }

 private:
  Routine Delay() {
    co_await RealSeconds(_particle->lifetime.most);
    Audio::PlayAction(action);
    co_await RealSeconds(_particle->lifetime.most);
  }

  Ref<ParticleSystem> _particle;
  Audio::Action action = Audio::Action::None;
  RoutineHandle _corotine;

  KV_FIELDS(CrossmenuTntPlaySound, Component, _particle, action, PlaySound);
};

KV_REGISTER(CrossmenuDisableWinter, CrossmenuTntPlaySound);

}  // namespace karvoss
