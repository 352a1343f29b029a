// How the mission manager frames and shakes the race camera.
#include "mission/managers/base_manager.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/enemies/enemy_shootable.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kStrongestShake = 8;

}  // namespace

// Sets the camera's sideways direction and its distance from the player's speed and from where the
// shootable enemies are; other enemies are passed over and do not move the picture.
void MANBaseManager::FrameCamera() {
  const float reach = maxDistLeft + maxDistRight;
  float left = 0;
  float right = 0;
  float farthest = 0;
  for (const Ref<CONEnemyControllerBase>& enemy : enemyManager->AllEnemies()) {
    if (!enemy.As<CONEnemyShootable>()) continue;
    const float x = enemy->node->Position().x;
    const float lead = x - PlayerX();
    // left can only fall below 0 and right only rise above it, so a side without enemies in range
    // stays 0. Enemies 10 units behind and 4 ahead give -10 and 4, hence a shift of -3.
    if (-lead < maxDistLeft) left = std::min(left, lead);
    if (lead < maxDistRight) right = std::max(right, lead);
    const float distance = std::abs(x - cameraControlls_->node->Position().x);
    if (distance < reach) farthest = std::max(farthest, distance);
  }

  const float shift = Clamp((right + left) * 0.5f, -maxMoveLeft, maxMoveRight);
  const float lookAhead = playerControlls->WatchingBack() ? minCoofWeaponOffset : maxCoofWeaponOffset;
  // The look-ahead already sits at one end of this clamp, so the shift counts only when it points
  // inwards. With the default limits and the turret forward, 4 - 3 gives 1, but 4 + 3 stays 4.
  cameraControlls_->SetNewDirection(Clamp(lookAhead + shift, minCoofWeaponOffset, maxCoofWeaponOffset), 0);

  const float pullBack =
      coofSpeedZoom * std::abs(playerControlls->CarVelocity().x) + farthest * coofEnemyZoom;
  // The clamped pull-back becomes 0 to 2 before zoomFactor, and negative. With the default
  // settings, a speed of 6 and an enemy 10 units from the camera, 30 + 10 is divided by 30, which
  // gives about -1.33.
  cameraControlls_->SetNewDistance(-Clamp(pullBack, 0.f, reach) / (reach * 0.5f) * zoomFactor, 0);
}

void MANBaseManager::Imulsed(Vec3 dir, float damage) {
  constexpr float kDamagePerUnit = 400;
  // A hit of 200 gives a jolt of 0.5; from 600 upwards it stays at 1.5.
  const float jolt = Clamp(damage / kDamagePerUnit, 0.f, 1.5f);
  // The depth is dropped before normalizing, so a hit from the side of the picture keeps its full
  // strength within the picture plane.
  cameraControlls_->SetShakeDist(Normalized(Vec3(dir.x, dir.y, 0)) * jolt, 0.11f);
  cameraControlls_->SetCameraShake(kShakeSeconds, jolt, 0.4f);
}

void MANBaseManager::SetNitroCamera(float duration, float magnitude) {
  cameraControlls_->SetNewDirection(5, duration * 0.5f);
  cameraControlls_->SetCameraShake(duration, magnitude, 4);
}

void MANBaseManager::ExplosionPerfomed(Vec3 center, float /*power*/, float radius, float /*damage*/) {
  // The player's car is dereferenced below, so blasts during the set-up are ignored.
  if (!inited_) return;
  // A blast at the car's very centre must not shake by 0 / 0.
  const float distance = std::max(Distance(playerControlls->node->Position(), center), 0.001f);
  // The shake grows with the blast's radius and falls with distance: a radius of 4 at 10 units
  // gives 2.
  ShakeCam(kShakeSeconds, radius / distance * 5);
}

void MANBaseManager::ShakeCam(float time, float magnitude) {
  if (cameraControlls_) cameraControlls_->SetCameraShake(time, magnitude, kStrongestShake);
}

}  // namespace karvoss
