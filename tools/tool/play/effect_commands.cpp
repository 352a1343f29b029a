// Words for the effects of scenery: stopping game time as a pause does, what a particle system holds, and the
// values of a material.
#include "platform/particles/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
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

// `material PATH float NAME`, `material PATH keyword NAME` or `material PATH shift NAME`, of the renderer's
// material; a shift is how far the matrix of that name moves a point.
Json MaterialValue(Words& words) {
  const Material& material = *Find<MeshRenderer>(words)->material;
  if (words.Skip("float")) return material.GetFloat(words.Text());
  if (words.Skip("keyword")) return material.HasKeyword(words.Text());
  if (words.Skip("shift")) return Length(Vec3(material.GetMatrix(words.Text())[3]));
  throw Failure("\"float\", \"keyword\" or \"shift\" must follow");
}

KV_SCRIPT_QUERY("material", &MaterialValue);

}  // namespace
}  // namespace karvoss
