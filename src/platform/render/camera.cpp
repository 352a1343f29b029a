/*
 * Finds the running cameras and converts between world, viewport and pixel coordinates. A camera
 * is listed from OnEnable to OnDisable, and Main and All search that list. ViewHeightAt is the
 * base of both the projection matrix and the point conversions, so they agree on what is in sight.
 * In the conversions z is the distance in front of the camera.
 */
#include "platform/render/camera.h"

#include "platform/render/frame_painter.h"
#include "platform/render/graphics.h"
#include "platform/render/running.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

namespace karvoss {

KV_REGISTER(Camera);

void Camera::OnEnable() { Running<Camera>::Add(this); }
void Camera::OnDisable() { Running<Camera>::Remove(this); }

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Running<Camera>::All()) {
    if (camera->node->tag == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = Running<Camera>::All();
  // Cameras of equal depth keep their order in the running list, which itself is not reordered, as
  // this sorts a copy.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

float Camera::ViewHeightAt(float distance) const {
  // orthographicSize is half the height. In perspective, a field of view of 90 degrees at distance
  // 10 gives 2 * 10 * tan(45°) = 20.
  return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegreesToRadians));
}

Mat4 Camera::ViewMatrix() const {
  // glm::translate multiplies on the right, so a point is first moved by the negated position and
  // then turned.
  return glm::translate(glm::mat4_cast(Inverse(node->Rotation())), -node->Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const float top = ViewHeightAt(nearClip) / 2;
  const float right = top * Aspect();
  return orthographic ? glm::orthoLH_NO(-right, right, -top, top, nearClip, farClip)
                      : glm::frustumLH_NO(-right, right, -top, top, nearClip, farClip);
}

View Camera::CurrentView() const { return {ViewMatrix(), ProjectionMatrix(), PixelSize()}; }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = node->DirectionToLocal(point - node->Position());
  const float height = ViewHeightAt(seen.z);
  // In perspective the height is 0 at the camera's own plane; the centre is returned to avoid
  // dividing by it.
  if (height == 0) return {0.5f, 0.5f, seen.z};
  // With height 20 and aspect 2, a point 10 right and 5 up gives 10 / 40 + 0.5 and 5 / 20 + 0.5,
  // so 0.75 on both axes.
  return {Vec2(seen) / Vec2{height * Aspect(), height} + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const float height = ViewHeightAt(point.z);
  const Vec3 seen{(Vec2(point) - 0.5f) * Vec2{height * Aspect(), height}, point.z};
  return node->Position() + node->DirectionToWorld(seen);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec3 origin = ScreenToWorld({pixel, nearClip});
  // Taking the direction between the two clip planes suits both projections: orthographic rays
  // come out parallel, perspective ones spread. The ray starts on the near plane, not at the
  // camera.
  return {origin, Normalized(ScreenToWorld({pixel, farClip}) - origin)};
}

bool Camera::Sees(const Bounds& bounds) const { return CurrentView().frustum.Touches(bounds); }

void Camera::Render() const {
  // Does nothing for a camera without a target texture.
  if (targetTexture && Graphics::IsOpen()) PaintTargetTexture(*this, DrawQueue::Collect());
}

}  // namespace karvoss
