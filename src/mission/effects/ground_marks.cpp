/*
 * Turns the slip of wheels into skid marks and smoke, and separately restores the placing of
 * decals. In each physics step the weighted slip decides whether a strip goes on, and the index
 * that the drawer returns is handed back to it with the next mark. Decals must be found before
 * there is anything to restore.
 */
#include "mission/effects/ground_marks.h"

#include "platform/particles/particle_system.h"
#include "platform/particles/skid_marks.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/projector.h"
#include "platform/scene/search.h"

namespace karvoss {
namespace {

constexpr float kLeastSlip = 0.1f;
constexpr float kDarkestMark = 0.7f;

}  // namespace

KV_REGISTER(SkidmarksController, DecalBase);

void SkidmarksController::OnStart() {
  drawer_ = SceneInstance<SkidMarks>();
  // The first wheel to start makes the drawer, and later ones find it.
  if (!drawer_) drawer_ = Node::Create("Skid marks")->Add<SkidMarks>();
}

void SkidmarksController::OnPhysicsStep() {
  const WheelCollider& wheel = *node->Get<WheelCollider>();
  const std::optional<WheelHit>& hit = wheel.GroundHit();
  const float slip =
      hit ? std::abs(hit->forwardSlip * forwardCoof) + std::abs(hit->sidewaysSlip * sideCoof) : 0;
  if (particleSmoke) particleSmoke->emission = slip > kLeastSlip;
  if (slip <= kLeastSlip) {
    // Forgets the last mark, so that the next slip begins a new strip.
    index_ = -1;
    return;
  }
  // Starts near 0 at the least slip, so marks set in softly, and nears 0.7 without reaching it: a
  // slip of 0.2 gives 0.35.
  const float intensity = (1 - kLeastSlip / slip) * kDarkestMark;
  sliping(intensity);
  const Vec3 point = hit->point + wheel.Body()->Velocity() * Time::kPhysicsStep;
  if (particleSmoke) particleSmoke->node->SetPosition(point + kUp * particleSmoke->size.most / 200.f);
  index_ = drawer_->AddMark(point, hit->normal, intensity, index_);
}

void DecalBase::FindAllDecal() {
  decalElemets_.clear();
  for (const Ref<Projector>& projector : FindAll<Projector>()) {
    const Ref<Node> decal = projector->node;
    if (projector->texture)
      decalElemets_.push_back({decal, decal->Position(), decal->LocalScale(), decal->Rotation()});
  }
}

void DecalBase::RecoveryPosition() {
  // Decals destroyed since they were found must go first, as the loop uses their nodes.
  std::erase_if(decalElemets_, [](const DecalBaseElement& element) { return !element.decal; });
  for (const DecalBaseElement& element : decalElemets_) {
    element.decal->SetPosition(element.position);
    element.decal->SetLocalScale(element.scale);
    element.decal->SetRotation(element.rotation);
  }
}

}  // namespace karvoss
