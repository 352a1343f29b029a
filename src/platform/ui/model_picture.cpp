/*
 * Photographs a model by copying its meshes into a studio of their own and rendering them once
 * into a texture. OnEnable builds the studio and already gives the texture to the UiImage. The
 * first late frame with graphics open renders it, after which the studio is cleared away. Being
 * disabled earlier clears it as well, and the next enabling builds another.
 */
#include "platform/ui/model_picture.h"

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

constexpr float kPixelsPerUnit = 2;  // Of the layout, so that it stays sharp on large screens.
constexpr float kCameraDistance = 10;

// Studios stand in a row far below the world, out of sight of all other cameras.
constexpr float kStudioHeight = -1500;
constexpr float kStudioSpacing = 40;
// Places are used again in turn: the 65th studio stands where the first one did.
constexpr int kStudioPlaces = 64;

void CopyMeshes(Ref<Node> from, Ref<Node> parent) {
  const Ref<Node> copy = Node::Create(from->name, parent);
  copy->SetLocalPosition(from->LocalPosition());
  copy->SetLocalRotation(from->LocalRotation());
  copy->SetLocalScale(from->LocalScale());
  // A node without an enabled renderer is still copied, because its children's transforms build on
  // it.
  if (const Ref<MeshRenderer> original = from->Get<MeshRenderer>(); original && original->IsEnabled()) {
    const Ref<MeshRenderer> renderer = copy->Add<MeshRenderer>();
    renderer->mesh = original->mesh;
    renderer->material = original->material;
  }
  for (const Ref<Node>& child : from->ChildrenView()) {
    if (child->IsActive()) CopyMeshes(child, copy);
  }
}

void Light(Ref<Node> cameraNode) {
  const Ref<Environment> light = cameraNode->Add<Environment>();
  light->sunIntensity = 0.75f;
  light->sunAngles = {42, -10};
  light->shadowDistance = 0;
}

}  // namespace

KV_REGISTER(ModelPicture);

void ModelPicture::OnEnable() {
  if (!taken_) BuildStudio();
}

void ModelPicture::OnLateFrame() {
  if (taken_ || !Graphics::IsOpen()) return;
  // Set before rendering, so the photograph is tried only once, even if Render throws.
  taken_ = true;
  camera_->Render();
  ClearStudio();
}

void ModelPicture::BuildStudio() {
  const Ref<Node> studio = Node::Create("Studio");
  studio->SetPosition(
      {kStudioSpacing * static_cast<float>(studiosBuilt_++ % kStudioPlaces), kStudioHeight, 0});
  CopyMeshes(model, studio);

  // At least one pixel each way, as the element's area may be empty.
  const Vec2 pixels = glm::max(UiRect::AreaOf(node).Size() * kPixelsPerUnit, Vec2{1});
  camera_ = Node::Create("Camera", studio)->Add<Camera>();
  camera_->targetTexture = Texture::RenderTarget(RoundToInt(pixels.x), RoundToInt(pixels.y));
  camera_->clear = CameraClear::Color;
  camera_->background = kClear;
  camera_->orthographic = true;
  camera_->farClip = 2 * kCameraDistance;
  Light(camera_->node);
  node->Get<UiImage>()->picture = camera_->targetTexture;

  std::vector<Bounds> pieces;
  for (const Ref<MeshRenderer>& mesh : studio->GetAllInChildren<MeshRenderer>())
    pieces.push_back(mesh->WorldBounds());
  Aim(pieces);
}

void ModelPicture::Aim(const std::vector<Bounds>& pieces) const {
  const Ref<Node> eye = camera_->node;
  // The eye is turned first, because the boxes are measured along its axes. Only then is it moved,
  // to look at their common centre from `kCameraDistance` away.
  eye->SetEuler({view, 0});
  const Mat4 worldToEye = glm::inverse(eye->WorldMatrix());
  Bounds seen;
  for (const Bounds& piece : pieces) seen.Add(piece.Transformed(worldToEye));
  eye->SetPosition(eye->PointToWorld(seen.Centre()) - eye->Forward() * kCameraDistance);
  // The view has to hold both height and width. Extents of (3, 1) at an aspect of 2 give max(1,
  // 1.5), so here the width decides.
  camera_->orthographicSize = std::max(seen.Extents().y, seen.Extents().x / camera_->Aspect());
}

void ModelPicture::ClearStudio() {
  // Disabling calls this again after the photograph is taken, when the studio is already gone.
  if (!camera_) return;
  const Ref<Node> studio = std::exchange(camera_, {})->node->Parent();
  studio->SetActive(false);
  studio->Destroy();
}

}  // namespace karvoss
