/*
 * Runs one blast for each showing of its node. OnEnable resets the clock and schedules the blast,
 * OnFrame starts the fading at half of lifeTime and hides the node at the end, and OnDisable puts
 * the pieces back for the next use. OnFrame and FadePieces share currentTime, while began keeps
 * the fading from starting twice.
 */
#include "vehicles/weapons/explosion_center.h"

#include "mission/managers/base_manager.h"
#include "platform/maths/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/weapons/splash.h"

namespace karvoss {

KV_REGISTER(ExplosionCenter);

void ExplosionCenter::OnCreate() {
  if (!pieces_.empty()) return;
  for (const Ref<Node>& child : node->ChildrenView()) {
    pieces_.push_back({child, child->LocalPosition(), child->LocalRotation()});
  }
}

void ExplosionCenter::OnEnable() {
  if (!useCustomTransform) transformation = node->Position();
  currentTime = 0;
  // The wait leaves whoever shows the effect the rest of the frame to set its power, radius or
  // transformation.
  Start(BlastAtEndOfFrame());
}

void ExplosionCenter::OnDisable() {
  StopAllRoutines();
  for (const Piece& piece : pieces_) {
    if (!piece.node) continue;
    piece.node->SetLocalPosition(piece.position);
    piece.node->SetLocalRotation(piece.rotation);
    piece.node->SetActive(true);
  }
}

void ExplosionCenter::OnFrame() {
  if (!useCustomTransform) transformation = node->Position();
  currentTime += Time::Delta();
  if (currentTime > lifeTime / 2 && !std::exchange(began, true)) Start(FadePieces());
  if (currentTime > lifeTime) node->SetActive(false);
}

Routine ExplosionCenter::BlastAtEndOfFrame() {
  co_await EndOfFrame();
  MakeExplosion();
}

void ExplosionCenter::MakeExplosion() {
  // Cleared ahead of the early return, so that an effect with neither power nor damage still fades
  // its pieces at the next showing.
  began = false;
  if (power == 0 && damage == 0) return;
  const Vec3 centre = node->Position();
  const auto caught = Physics::OverlapSphere(transformation, radius,
                                             LayerMask::Of({"Obs", kPlayerSide, kEnemySide, kSupportSide}));
  const Ref<MANBaseManager> mission = MANBaseManager::Instance();
  if (generShake && mission) mission->ExplosionPerfomed(centre, power, radius, damage);

  Reached reached;
  for (const Ref<Collider>& collider : caught) {
    // With a radius of 10, something 5 units from the node gets a share of 0.5 at RangeExp 1 and
    // 0.75 at RangeExp 2. The clamp makes the share 0 when a node's position lies outside the
    // radius although its collider reaches in.
    const float share =
        1 - std::pow(Clamp01(Distance(centre, collider->node->Position()) / radius), RangeExp);
    const Ref<RigidBody> body = collider->Body();
    const auto victim = body ? body->node->Get<IDamageItem>() : collider->node->GetInParents<IDamageItem>();
    // A car with several colliders is hurt once, with the share of whichever collider comes first
    // in the list, which need not be the nearest.
    if (damage > 0 && reached.IsNew(victim)) victim->SetDamage(share * damage, eTypeDamage::Explosion);
    if (reached.IsNew(body)) Push(*body, share * power);
  }
}

void ExplosionCenter::Push(RigidBody& body, float strength) {
  constexpr float kTumble = 100;
  const Vec3 away = Normalized(body.Position() - transformation);
  // A body exactly at the centre has no direction away from it, so it is pushed to the right.
  body.AddForce((away == Vec3{} ? kRight : away) * strength, ForceMode::Impulse);
  if (useCustomTransform)
    body.AddTorque(Normalized(tumble_.InsideUnitSphere()) * kTumble, ForceMode::Impulse);
}

// The pieces go from both ends of the list towards its middle, the last just as the effect ends.
Routine ExplosionCenter::FadePieces() {
  const int count = node->ChildCount();
  if (count == 0 || lifeTime <= 0) co_return;
  // The second half of the life is split evenly: 4 seconds and 8 children give one child every
  // 0.25 seconds.
  const float hideOne = lifeTime / 2 / static_cast<float>(count);
  int hidden = 0;
  for (float timer = 0; currentTime < lifeTime;) {
    co_await EndOfFrame();
    timer += Time::Delta();
    if (timer <= hideOne) continue;
    for (int due = TruncateToInt(timer / hideOne), j = 0; j < due; ++j, ++hidden) {
      // Even counts take from the front and odd ones from the back. Five children hidden one per
      // frame go in the order 0, 4, 1, 3, 2.
      const int fromEnd = hidden / 2 + j;
      node->Child(Clamp(hidden % 2 == 0 ? fromEnd : count - 1 - fromEnd, 0, count - 1))->SetActive(false);
    }
    timer = 0;
  }
}

}  // namespace karvoss
