/*
 * Puts one kind of load each on rendering, activation, enumeration names, animation and
 * coroutines. The per-frame classes work directly in OnFrame, while the explosion and waiting
 * tests run as routines begun in OnStart. The two name probes are plain static calls that keep no
 * result.
 */
#include "devtools/rendering/stress_tests.h"

#include "core/helpers/helpers.h"
#include "devtools/debug/frame_rate.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace karvoss {
namespace {

constexpr float kExplosionPause = 0.03f;
constexpr int kProbeRounds = 10000;
constexpr float kAnimatorPeriod = 2;
constexpr int kFramesToWait = 5;

// The rim-lit shaders read it as the strength of the rim.
bool ReadsGlossiness(const Material& material) {
  return material.shader == Shader::Hologram || material.shader == Shader::Upgrade;
}

}  // namespace

KV_REGISTER(TestShaderHolographic, TestExplosions, TestScriptCanvas, dfklgjdf, Gogogo);

// Gathered once, hidden ones included, so a renderer added below the node later is not tinted.
void TestShaderHolographic::OnStart() { renderers = node->GetAllInChildren<MeshRenderer>(Hidden::Include); }

void TestShaderHolographic::OnFrame() {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    Material* shared = renderer ? renderer->material.Get() : nullptr;
    if (!shared || !ReadsGlossiness(*shared)) continue;
    shared->color = col;
    shared->SetFloat("_Glossiness", dot);
  }
}

void TestExplosions::OnStart() {
  Norvane::DebugModule::FPSMetter::instance()->Show(true);
  Start(Explode());
}

// Searches the children afresh on each round, so one that has been switched off again is used
// again. The routine ends the first time it finds them all active; with ten hidden children that
// is after about 0.3 seconds.
Routine TestExplosions::Explode() {
  while (true) {
    const std::span<const Ref<Node>> children = node->ChildrenView();
    const auto off =
        std::ranges::find_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
    if (off == children.end()) co_return;
    const Ref<Node> explosion = *off;
    explosion->SetActive(true);
    const Ref<Camera> camera = Camera::Main();
    // An offset along the world's axes, not turned with the camera; without a main camera it is
    // taken from the origin.
    const Vec3 around{Random::Range(-3, 3), Random::Range(-3, 3), Random::Range(2, 6)};
    explosion->SetPosition((camera ? camera->node->Position() : Vec3{}) + around);
    co_await Seconds(kExplosionPause);
  }
}

void TestScriptCanvas::CheckDefault() {
  for (int round = 0; round < kProbeRounds; ++round) (void)EnumName(STR::three);
}

void TestScriptCanvas::CheckOther() {
  for (int round = 0; round < kProbeRounds; ++round) (void)HelpersExtensions::StringValue(STR::three);
}

void dfklgjdf::OnFrame() {
  time += Time::Delta();
  if (time <= kAnimatorPeriod) return;
  // A state of hash 0 is the one playing, and without a start time it goes on where it is.
  if (const Ref<Animator> animator = node->Get<Animator>()) animator->Play(animator->StateName());
  // Starts again from zero and drops the overshoot, so the real period is slightly over two
  // seconds.
  time = 0;
}

Routine Gogogo::WaitFrames() {
  for (int frame = 0; frame < kFramesToWait; ++frame) co_await EndOfFrame();
}

}  // namespace karvoss
