/*
 * Builds a mission's background and keeps its layers moving and repeating as the camera travels.
 * OnCreate sizes the root to the view and measures each layer; then each late frame Drag shifts
 * the active copies and CoverView adds or retires copies at the edges. Copies are linked to their
 * neighbours by index into the layer's list, so entries are switched off and reused but never
 * erased.
 */
#include "mission/scenery/parallax_manager.h"

#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "mission/managers/base_manager.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

// In units.
constexpr float kBeforeFarPlane = 5;
constexpr float kTemplateHeight = 10;
constexpr float kSpareWidth = 5;

}  // namespace

KV_REGISTER(ParallaxManager, ParallaxTest);

Ref<Node> ParallaxManager::Init(const std::string& path) {
  // The path matters only when no task is found; otherwise the task's idParallax picks the
  // template.
  const auto task = ConfigLoader::GetConfigs(MANBaseManager::typeGamePlay)->Task(MANBaseManager::taskId);
  if (!task) Log::Info("Loading parallax on path {}", path);
  return Init(Templates::Load(task ? ConfigLoader::Parallax()->GetParallax(task->idParallax) : path));
}

Ref<Node> ParallaxManager::Init(Ref<Node> deco) {
  const Ref<Node> holder = Node::Create("Parallax");
  const Ref<Node> background = Instantiate(deco, holder);
  background->SetActive(true);
  // The holder takes the camera's pose, so the root can be placed by a local offset straight ahead
  // of it.
  holder->SetRotation(Camera::Main()->node->Rotation());
  holder->SetPosition(Camera::Main()->node->Position());
  return background;
}

void ParallaxManager::OnCreate() {
  camera_ = Camera::Main();
  if (!camera_) {
    Log::Error("There is no cam. Snapping to Main");
    return SetEnabled(false);
  }
  const float distance = camera_->farClip - kBeforeFarPlane;
  frustumHeight_ = camera_->ViewHeightAt(distance);
  node->SetLocalPosition(kForward * distance);
  // A view 50 units high gives a scale of 5. This must precede Prepare, which measures the layers
  // in world units.
  node->SetLocalScale(Vec3(frustumHeight_ / kTemplateHeight));
  for (ParallaxItem& layer : Decors) Prepare(layer);
  camPrevPoint_ = camera_->node->Position();
}

void ParallaxManager::Prepare(ParallaxItem& layer) {
  Bounds bounds;
  // The layer's own position is part of the bounds, so left is never above 0. Without sprites the
  // width is just OffsetX, and a width of 0 or less is refused because copies would pile up on one
  // spot.
  bounds.Add(layer.decor->Position());
  for (const Ref<SpriteRenderer>& sprite : layer.decor->GetAllInChildren<SpriteRenderer>())
    bounds.Add(sprite->WorldBounds());
  layer.left = bounds.min.x - layer.decor->Position().x;
  // The gap belongs to the right edge: sprites from -10 to 10 with an OffsetX of 2 repeat every 22
  // units.
  layer.right = bounds.max.x - layer.decor->Position().x + layer.OffsetX;
  if (layer.right <= layer.left) throw Failure("the layer {} has no width", layer.decor->name);
  layer.beginY = layer.decor->LocalPosition().y;
  layer.decors = {{.Decor = layer.decor, .active = true}};
}

void ParallaxManager::OnLateFrame() {
  if (!camera_) return;
  const Vec3 eye = camera_->node->Position();
  // Only the depth follows the camera, which keeps the root's distance from it; x and y are left
  // to the layers.
  if (const Ref<Node> holder = node->Parent()) holder->SetPosition({Vec2(holder->Position()), eye.z});
  const Vec2 step = Vec2(eye) - std::exchange(camPrevPoint_, Vec2(eye));
  for (ParallaxItem& layer : Decors) {
    Drag(layer, step);
    CoverView(layer);
  }
}

void ParallaxManager::Drag(ParallaxItem& layer, Vec2 cameraStep) const {
  const float rootScale = node->WorldScale().x;
  const float cameraHeight = node->PointToLocal(camera_->node->Position()).y;
  const float drift = layer.runFixedObject ? layer.speedFixedRun * Time::Delta() * rootScale : 0;
  const Vec3 scale = layer.decor->WorldScale();
  // Once for the layer and not for each copy, or its copies would stand at different heights.
  const float rise = cameraStep.y / scale.y;
  // The place set below already rises with the camera, so this takes back the part not followed.
  // For an unscaled layer, a rise of 2 with dragCoof.y 0.25 changes the drag by -1.5 and leaves
  // 0.5. At a limit the layer moves with the camera in full.
  layer.currentDragByY = Clamp(layer.currentDragByY + rise * layer.dragCoof.y - rise, layer.minY, layer.maxY);
  // With a root scale of 4 and an unscaled layer directly under it, a step of 8 and dragCoof.x 1
  // give a shift of 0.5, which is 2 world units or a quarter of the travel.
  const float shift = (cameraStep.x * layer.dragCoof.x / rootScale - drift) / scale.x;
  for (const ParallaxPart& part : layer.decors) {
    const Vec3 place = part.Decor->LocalPosition();
    if (part.active)
      part.Decor->SetLocalPosition(
          {place.x + shift, cameraHeight + layer.beginY + layer.currentDragByY, place.z});
  }
}

void ParallaxManager::CoverView(ParallaxItem& layer) const {
  const float half = camera_->Aspect() * frustumHeight_ / 2;
  const float eye = camera_->node->Position().x;
  // The count is taken before the loop, so copies appended here wait for the next frame. Access
  // goes by index because appending may move the list's elements.
  for (size_t i = 0, count = layer.decors.size(); i < count; ++i) {
    if (!layer.decors[i].active) continue;
    const float x = layer.decors[i].Decor->Position().x - eye;
    // A neighbour appears while the edge is still kSpareWidth outside the view. This has to come
    // before Remove: if the only copy left the view first, there would be nothing to repeat from.
    if (!layer.decors[i].Prev && x + layer.left + kSpareWidth > -half) AddNeighbour(layer, i, -1);
    if (!layer.decors[i].Next && x + layer.right - kSpareWidth < half) AddNeighbour(layer, i, 1);
    if (x + layer.right <= -half || x + layer.left >= half) Remove(layer, layer.decors[i]);
  }
}

void ParallaxManager::AddNeighbour(ParallaxItem& layer, size_t of, float side) {
  // Takes the first retired copy and clones the layer only when there is none.
  const size_t index = std::ranges::find(layer.decors, false, &ParallaxPart::active) - layer.decors.begin();
  if (index == layer.decors.size())
    layer.decors.push_back({.Decor = Instantiate(layer.decor, layer.decor->Parent())});
  // References are taken only now, since push_back could have left earlier ones dangling.
  ParallaxPart& added = layer.decors[index];
  ParallaxPart& old = layer.decors[of];
  added.active = true;
  added.Decor->SetActive(true);
  // With edges at -10 and 12, the copy to the right stands 22 units further on.
  added.Decor->SetPosition(old.Decor->Position() + kRight * side * (layer.right - layer.left));
  (side > 0 ? old.Next : old.Prev) = index;
  (side > 0 ? added.Prev : added.Next) = of;
}

void ParallaxManager::Remove(ParallaxItem& layer, ParallaxPart& part) {
  // Both neighbours must forget this copy, or they would take its side as covered and leave a hole
  // there.
  if (part.Prev) layer.decors[*part.Prev].Next.reset();
  if (part.Next) layer.decors[*part.Next].Prev.reset();
  part = {.Decor = part.Decor};
  part.Decor->SetActive(false);
}

}  // namespace karvoss
