// Words for the effects of scenery: stopping game time as a pause does, and what a particle system holds.
#include "platform/particles/particle_system.h"
#include "tool/play/on_screen.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

template <class T>
Ref<T> Find(Words& words) {
  const std::string path = words.Text();
  const Ref<T> found = OnScreen::NodeAt(path)->Get<T>();
  if (!found) throw Failure("{} has none", path);
  return found;
}

KV_SCRIPT_COMMAND("set-time-scale", [](Words& words) { Time::SetScale(static_cast<float>(words.Number())); });
KV_SCRIPT_QUERY("particles",
                [](Words& words) -> Json { return Find<ParticleSystem>(words)->ParticleCount(); });

}  // namespace
}  // namespace karvoss
