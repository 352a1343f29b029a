/*
 * Two ways to move a camera after a target: CameraExample lets its offset and zoom tools work once
 * a frame, while CameraFollow2D moves its own node in physics steps. The latter reads the
 * terrain's extent and the view size once, in OnStart.
 */
#include "devtools/camera_motion/camera_example.h"

#include "mission/unwired/curve_ground_manager.h"
#include "platform/maths/scalar.h"
#include "platform/render/camera.h"

namespace karvoss {

KV_REGISTER(CameraExample, CameraFollow2D);

void CameraExample::OnStart() {
  offset.Start(Player, Camera::Main());
  zoom.Start(Player, Camera::Main());
}

void CameraExample::OnLateFrame() {
  offset.OffsetTool();
  zoom.ZoomTool();
}

void CameraFollow2D::OnStart() {
  auto& terrain = Norvane::Terrain::CurveGroundManager::Instance();
  minX = terrain.getMinX();
  maxX = terrain.getMaxX();
  cam = Camera::Main();
  // orthographicSize is half the height of the view.
  height = 2 * cam->orthographicSize;
  width = height * cam->Aspect();
}

void CameraFollow2D::OnPhysicsStep() {
  if (!target) return;
  // The share of the remaining way covered in this step: a delay of 5 and a step of 0.02 seconds
  // give 0.1. The clamp keeps large rates from overshooting the goal.
  const float t = Clamp01(Time::Delta() * delay);
  const Vec3 goal = target->Position() - Vec3{0, 0, distance};
  Vec3 place = node->Position();
  place += (goal - place) * t;
  if (const Ref<Camera> own = node->Get<Camera>(); own && place.y < height / 2)
    place.y = own->orthographicSize;
  // The limits apply to the view's edges, not its centre: with minX 0 and a width of 20, x stays
  // at 10 or more. On terrain narrower than the view the right limit wins, as it comes last.
  if (place.x < minX + width / 2) place.x = minX + width / 2;
  if (place.x > maxX - width / 2) place.x = maxX - width / 2;
  node->SetPosition(place);
}

}  // namespace karvoss
