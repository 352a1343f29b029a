/*
 * Gives a follower its own copy of a projector and moves that copy to the follower's node late in
 * each frame. A receiver added to the copy asks the scene's manager, if there is one, which root
 * and layers it may fall on. Clipping reads the same layers back, so the manager's mask steers the
 * ray as well.
 */
#include "mission/effects/blob_shadows.h"

#include "platform/physics/physics.h"
#include "platform/render/projector.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"

namespace karvoss {

KV_REGISTER(MANShadowProjectionManager, ACTProjectorReceiver, ProjectorFollower);

// Whatever a car drives on takes its spot: the ground, and the ledges, decks and heaves on the Ground layer.
void MANShadowProjectionManager::CreateProjectionReceiver(Projector& projector) const {
  projector.receiverRoot = root;
  projector.ignoreLayers = {~LayerMask::Of({"Water", "Obs", "Ground"}).bits};
}

void ACTProjectorReceiver::OnStart() {
  const auto manager = SceneInstance<MANShadowProjectionManager>();
  if (projector && manager) manager->CreateProjectionReceiver(*projector);
}

void ProjectorFollower::OnCreate() {
  if (!prototype) return Log::Warning("There is not projector prototype");
  originScale_ = Length(node->WorldScale());
  startHeading_ = node->Euler().y;
  projection_ = Instantiate(prototype, node->Position(), prototype->node->Rotation());
  projection_->node->Add<ACTProjectorReceiver>()->projector = projection_;
}

void ProjectorFollower::OnDestroy() {
  if (projection_) projection_->node->Destroy();
}

void ProjectorFollower::ShowProjector(bool shown) const {
  if (projection_) projection_->node->SetActive(shown);
}

void ProjectorFollower::OnLateFrame() {
  if (!projection_) return;
  projection_->node->SetPosition(node->Position());
  projection_->node->SetRotation(prototype->node->Rotation() *
                                 FromEuler(0, 0, startHeading_ - node->Euler().y));
  // The size grows with the object: at radius 30, an object scaled to 1.5 times its first size
  // gets 45.
  projection_->orthographicSize = radius_ * Length(node->WorldScale()) / originScale_;
  projection_->aspectRatio = aspectRatio_;
  ClipToGround();
}

void ProjectorFollower::ClipToGround() const {
  const Ray sight{node->Position(), projection_->node->Forward()};
  // Ground is added whatever the projector ignores, so the ray can meet it even if no manager has
  // set the layers.
  const LayerMask receivers{~projection_->ignoreLayers.bits | LayerMask::Of({"Ground"}).bits};
  const auto hit = Physics::Linecast(sight.At(prototype->nearClip), sight.At(prototype->farClip), receivers);
  // Without a hit the planes keep their last values.
  if (!hit) return;
  // The hit's distance counts from the prototype's near plane, which is therefore added back. With
  // near 1, a hit at 10 and dist_ 2, the planes lie at 9 and 13.
  projection_->nearClip = std::max(prototype->nearClip + hit->distance - dist_, 0.f);
  projection_->farClip = prototype->nearClip + hit->distance + dist_;
}

}  // namespace karvoss
