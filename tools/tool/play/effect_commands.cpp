// Words for the effects of scenery: stopping game time as a pause does, what a particle system holds, the
// values of a material, the spots that fall on a mesh, whether meshes have been made ready for drawing, and
// how much of a piece is in view.
#include <algorithm>

#include "mission/managers/base_manager.h"
#include "platform/maths/rect.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/projector.h"
#include "platform/render/running.h"
#include "tool/play/on_screen.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

template <class T>
Ref<T> Find(Words& words) {
  const std::string path = words.Text();
  const Ref<T> found = OnScreen::NodeAt(path)->Get<T>();
  if (!found) throw Failure("{} has none", path);
  return found;
}

// A mission's manager sets the game's pace every frame, so there the word sets the mission's own pace too,
// which holds until the game changes it (as a revive does) or the word comes again. 0 stops time as a pause
// does.
void SetTimeScale(Words& words) {
  const auto scale = static_cast<float>(words.Number());
  if (scale < 0) throw Failure("a pace is 0 or more");
  Time::SetScale(scale);
  const Ref<MANBaseManager> mission = MANBaseManager::Instance();
  if (mission && scale > 0) mission->SetTimeScale(scale);
}

KV_SCRIPT_COMMAND("set-time-scale", &SetTimeScale);
KV_SCRIPT_QUERY("particles",
                [](Words& words) -> Json { return Find<ParticleSystem>(words)->ParticleCount(); });

// `material PATH float NAME`, `material PATH keyword NAME` or `material PATH shift NAME`, of the renderer's
// material; a shift is how far the matrix of that name moves a point.
Json MaterialValue(Words& words) {
  const Material& material = *Find<MeshRenderer>(words)->material;
  if (words.Skip("float")) return material.GetFloat(words.Text());
  if (words.Skip("keyword")) return material.HasKeyword(words.Text());
  if (words.Skip("shift")) return Length(Vec3(material.GetMatrix(words.Text())[3]));
  throw Failure("\"float\", \"keyword\" or \"shift\" must follow");
}

KV_SCRIPT_QUERY("material", &MaterialValue);

// The soft spots that the running projectors lay on the renderer's meshes, as a camera that sees them all
// would draw them.
DrawList SpotsOnRenderer(Words& words) {
  const Ref<MeshRenderer> renderer = Find<MeshRenderer>(words);
  std::vector<MeshDraw> draws;
  renderer->AddMeshes(draws);
  DrawList spots;
  for (const Ref<Projector>& projector : Running<Projector>::All()) {
    if (!projector->FallsOn(renderer->node)) continue;
    for (const MeshDraw& draw : draws) {
      if (draw.receivesShadows) projector->AddSpot(spots, draw);
    }
  }
  return spots;
}

// `spots-on PATH`: how many corners those spots have.
Json SpotsOn(Words& words) { return static_cast<int>(SpotsOnRenderer(words).Vertices().size()); }

// `spot-strength PATH`: how dark the darkest of them gets, from 0 to 1: a spot that only touches the mesh
// where it fades out counts for little.
Json SpotStrength(Words& words) {
  const DrawList spots = SpotsOnRenderer(words);
  int darkest = 0;
  for (const DrawVertex& corner : spots.Vertices()) darkest = std::max<int>(darkest, corner.color.a);
  return darkest / 255.0;
}

KV_SCRIPT_QUERY("spots-on", &SpotsOn);
KV_SCRIPT_QUERY("spot-strength", &SpotStrength);

// Whether the renderer would be drawn if the top node's children, such as cars in a pool, were shown.
bool ShownWithTop(const MeshRenderer& renderer, const Ref<Node>& top) {
  if (!renderer.IsEnabled()) return false;
  for (Ref<Node> node = renderer.node; node && node->Parent() != top; node = node->Parent()) {
    if (!node->IsActive()) return false;
  }
  return true;
}

// `prepared PATH`: whether every mesh that the node's children would show has been drawn at least once.
Json Prepared(Words& words) {
  const Ref<Node> top = OnScreen::NodeAt(words.Text());
  bool any = false;
  for (const Ref<MeshRenderer>& renderer : top->GetAllInChildren<MeshRenderer>(Hidden::Include)) {
    if (!renderer->mesh || !ShownWithTop(*renderer, top)) continue;
    if (!renderer->mesh->OnGpu()) {
      Log::Info("not yet drawn: {}", renderer->node->name);
      return false;
    }
    any = true;
  }
  if (!any) throw Failure("no mesh there");
  return true;
}

KV_SCRIPT_QUERY("prepared", &Prepared);

// `in-view PATH`: the share of what the node and its shown children draw, by its box on the screen, that the
// main camera has within the screen: 1 when all of it is in view, 0 when none is or nothing is drawn.
Json InView(Words& words) {
  const Ref<Node> top = OnScreen::NodeAt(words.Text());
  const Ref<Camera> camera = Camera::Main();
  if (!camera) throw Failure("there is no main camera");
  Bounds drawn;
  for (const Ref<Renderer>& renderer : top->GetAllInChildren<Renderer>()) {
    if (renderer->IsEnabled()) drawn.Add(renderer->WorldBounds());
  }
  if (drawn.IsEmpty()) return 0;
  Rect area{Vec2{kInfinity}, Vec2{-kInfinity}};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? drawn.max.x : drawn.min.x, corner & 2 ? drawn.max.y : drawn.min.y,
                     corner & 4 ? drawn.max.z : drawn.min.z};
    const Vec2 pixel = camera->WorldToScreen(point);
    area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
  }
  const Rect shown = area.Intersection({{}, camera->PixelSize()});
  if (shown.IsEmpty() || area.IsEmpty()) return 0;
  return shown.Size().x * shown.Size().y / (area.Size().x * area.Size().y);
}

KV_SCRIPT_QUERY("in-view", &InView);

}  // namespace
}  // namespace karvoss
