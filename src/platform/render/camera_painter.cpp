#include "platform/render/camera_painter.h"

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/projector.h"
#include "platform/render/renderer.h"
#include "platform/render/running.h"

namespace karvoss {
namespace {

int SortingRank(const std::string& layer) {
  return layer == "Background" ? -1 : layer == "Foreground" ? 1 : 0;
}

Lighting LightingOf(const Ref<Environment>& environment, const View& view) {
  return environment ? environment->LightingFor(view) : Atmosphere().LightingFor(view);
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// Spots are drawn this much nearer the eye than the meshes they lie on: a share of the distance from a
// perspective eye, which keeps them on the same lines of sight, or units along an orthographic one. Either is
// far more than the error in working out their corners and far less than the gap to the nearest mesh above.
constexpr float kSpotLiftShare = 1e-3f;
constexpr float kSpotLiftUnits = 0.01f;

// An offset that grows with the slope of depth, as the driver's polygon offset does, would let a spot on the
// ground buried just below a mound's side show through it wherever the eye looks along the mound.
Mat4 TowardsEye(const View& view, bool orthographic) {
  if (orthographic) return glm::translate(Mat4{1}, -view.forward * kSpotLiftUnits);
  return glm::translate(Mat4{1}, view.position) * glm::scale(Mat4{1}, Vec3{1 - kSpotLiftShare}) *
         glm::translate(Mat4{1}, -view.position);
}

}  // namespace

Mat4 PixelsToClip(Vec2 size, float depth) {
  return glm::scale(glm::translate(Mat4{1}, {-1, -1, depth}), {2.f / size, 0});
}

CameraPainter::CameraPainter(const Camera& camera, const DrawQueue& queue)
    : camera_(camera),
      environment_(Environment::For(camera)),
      view_(camera.CurrentView()),
      lighting_(LightingOf(environment_, view_)),
      queue_(queue) {}

void CameraPainter::GatherAll() {
  for (const Ref<Renderer>& renderer : Running<Renderer>::All()) Gather(*renderer);
  for (const DrawQueue::Entry& entry : queue_.Entries()) Gather(entry);
  std::ranges::stable_sort(solids_, {}, &Item::key);
  std::ranges::stable_sort(seeThrough_, {}, &Item::key);
}

void CameraPainter::Gather(const Renderer& renderer) {
  if (!camera_.cullingMask.Contains(renderer.node->Layer())) return;
  const Bounds bounds = renderer.WorldBounds();
  if (!view_.frustum.Touches(bounds)) return;
  const int layer = SortingRank(renderer.sortingLayer);
  const float depth = view_.DepthOf(bounds.Centre());
  if (!renderer.HasMeshes())
    return seeThrough_.push_back({{layer, renderer.sortingOrder, 0, -depth}, &renderer});

  std::vector<MeshDraw> draws;
  renderer.AddMeshes(draws);
  for (const MeshDraw& draw : draws) {
    const bool seeThrough = draw.material->IsSeeThrough();
    // Solids go by their far side, so that what stands on a wide ground comes before it and hides it.
    const float place = seeThrough ? -depth : depth + view_.HalfDepthOf(bounds);
    const SortKey key{layer, renderer.sortingOrder, draw.material->renderQueue, place};
    (seeThrough ? seeThrough_ : solids_).push_back({key, &renderer, draw});
  }
}

void CameraPainter::Gather(const DrawQueue::Entry& entry) {
  const bool inWorld = entry.space == DrawQueue::Space::World;
  if (inWorld ? !camera_.cullingMask.Contains(entry.layer) : entry.camera != &camera_) return;
  const float depth = inWorld ? view_.DepthOf(entry.toWorld[3]) : entry.distance;
  seeThrough_.push_back({.key = {0, entry.order, 0, -depth}, .entry = &entry});
}

void CameraPainter::Prepare() {
  if (shadows_) return;
  GatherAll();
  shadows_ = DrawShadowMap();
}

void CameraPainter::Paint(GLuint framebuffer) {
  Prepare();
  const ShadowMap* shadows = *shadows_;
  // Switching away from the shadow map sets it drawing; a software renderer draws it on other threads
  // meanwhile, and the first mesh that reads it waits for it.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, view_.pixels.x, view_.pixels.y);
  Clear();
  LayDepth();
  PaintBackdrops();
  device_.meshes.Begin(view_, lighting_, shadows);
  for (const Item& solid : solids_) device_.meshes.Draw(solid.mesh);
  device_.meshes.StopMarking();
  // After the solids, so that only the sky that shows is paid for.
  if (camera_.clear == CameraClear::Sky && environment_) PaintSky();
  PaintProjectors();
  PaintSeeThrough();
  // After everything else, so that a line that shows through is drawn over all that stands in front.
  device_.outlines.Draw();
}

std::vector<MeshDraw> CameraPainter::Outlined() const {
  std::vector<MeshDraw> outlined;
  for (const std::vector<Item>* items : {&solids_, &seeThrough_}) {
    for (const Item& item : *items) {
      if (item.mesh.mesh && OutlineBit(*item.mesh.material) != 0) outlined.push_back(item.mesh);
    }
  }
  return outlined;
}

// With the mask of the outlines, which shares its texture and is drawn along with it.
const ShadowMap* CameraPainter::DrawShadowMap() {
  const bool outlined = device_.outlines.Prepare(view_, Outlined(), device_.shadows);
  std::vector<MeshDraw> casters;
  if (lighting_.shadowDistance > 0) {
    device_.shadows.Aim(view_, lighting_);
    const Frustum reach = device_.shadows.Reach();
    for (const Ref<Renderer>& renderer : Running<Renderer>::All()) {
      if (camera_.cullingMask.Contains(renderer->node->Layer()) && renderer->CastsShadows() &&
          reach.Touches(renderer->WorldBounds())) {
        renderer->AddMeshes(casters);
      }
    }
  }
  if (casters.empty() && !outlined) return nullptr;
  device_.shadows.Draw(casters);
  if (outlined) device_.outlines.DrawMask(view_);
  return casters.empty() ? nullptr : &device_.shadows;
}

void CameraPainter::Clear() {
  if (camera_.clear == CameraClear::Nothing) return;
  const Color color = camera_.background.Brightened(camera_.background.a);
  glClearColor(color.r, color.g, color.b, color.a);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
          (camera_.clear == CameraClear::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

void CameraPainter::LayDepth() {
  if (camera_.depthFrom.empty()) return;
  if (const Asset<Texture> depth = ShaderProperties::Global().GetTexture(camera_.depthFrom))
    device_.screens.LayDepth(depth.Share(), view_.pixels);
}

void CameraPainter::PaintSky() {
  DrawList sky;
  environment_->AddSky(sky, view_.pixels);
  device_.lists.Draw(sky, PixelsToClip(view_.pixels, 1));
}

void CameraPainter::PaintBackdrops() {
  if (camera_.backdrops.empty()) return;
  DrawList backdrops;
  for (const std::shared_ptr<const Texture>& picture : camera_.backdrops)
    backdrops.AddRect({.texture = picture}, {{0, 0}, view_.pixels}, kWhite);
  device_.lists.Draw(backdrops, PixelsToClip(view_.pixels, 1));
}

void CameraPainter::PaintProjectors() {
  DrawList spots;
  for (const Ref<Projector>& projector : Running<Projector>::All()) {
    const Bounds box = projector->WorldBounds();
    if (!view_.frustum.Touches(box)) continue;
    for (const Item& solid : solids_) {
      if (solid.mesh.receivesShadows && Overlap(solid.mesh.bounds, box) &&
          projector->FallsOn(solid.renderer->node)) {
        projector->AddSpot(spots, solid.mesh);
      }
    }
  }
  device_.lists.Draw(spots, view_.toClip * TowardsEye(view_, camera_.orthographic));
}

void CameraPainter::PaintSeeThrough() {
  DrawList pending;
  for (const Item& item : seeThrough_) {
    if (!item.entry && !item.mesh.mesh) {
      item.renderer->AddTriangles(pending, view_, lighting_);
      continue;
    }
    device_.lists.Draw(pending, view_.toClip);
    pending.Clear();
    item.entry ? device_.lists.Draw(item.entry->list, ToClip(*item.entry)) : device_.meshes.Draw(item.mesh);
  }
  device_.lists.Draw(pending, view_.toClip);
}

Mat4 CameraPainter::ToClip(const DrawQueue::Entry& entry) const {
  if (entry.space == DrawQueue::Space::World) return view_.toClip * entry.toWorld;
  const Vec4 sheet = view_.projection * Vec4{0, 0, std::max(entry.distance, camera_.nearClip), 1};
  return PixelsToClip(view_.pixels, Clamp(sheet.z / sheet.w, -1.f, 1.f));
}

}  // namespace karvoss
