/*
 * Draws a scene, or a row of templates and models, into a PNG file. A name that belongs to a scene
 * starts that scene; otherwise an empty start is made and the listed items are built under one
 * stage node. The first item decides how all are shown: interface parts get a camera and a canvas,
 * an item with its own camera is left as it is, and the rest are stripped, turned, set out in a
 * grid and framed. The game then runs for a moment before the picture is taken.
 */
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/text/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "tool/play/playthrough.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

constexpr float kCameraPitch = 14;
// Also the margin that Frame leaves around the whole group.
constexpr float kSpacing = 1.2f;  // Between exhibits, in sizes of the largest.

std::string names;
std::string file;
std::string parameters = "{}";
double seconds = 0.5;
double turn = 20;

// A name without a template file is taken for a mesh. The same parameters go to each template in
// the list.
Json Describe(const std::string& name) {
  if (Resources::FindFile(name + ".template.json"))
    return Json::Object{{"template", name}, {"with", Json::Parse(parameters)}};
  return Json::Object{{"MeshRenderer", Json::Object{{"mesh", name}}}};
}

// Only looks are on show: nothing falls, drives or shoots.
void KeepOnlyLooks(Ref<Node> exhibit) {
  for (const Ref<Component>& component : exhibit->GetAllInChildren<Component>(Hidden::Include)) {
    if (!component.As<Renderer>() && !component.As<Animator>()) component->DestroyNow();
  }
}

Bounds BoundsOf(Ref<Node> exhibit) {
  Bounds bounds;
  for (const Ref<Renderer>& renderer : exhibit->GetAllInChildren<Renderer>()) {
    if (renderer->HasMeshes()) bounds.Add(renderer->WorldBounds());
  }
  // An exhibit with no meshes counts as a cube of 4 units, so that the grid and the camera
  // distance do not collapse to nothing.
  return bounds.IsEmpty() ? Bounds{Vec3{-2}, Vec3{2}} : bounds;
}

// In rows from the top left, each on a plinth.
Bounds Arrange(const std::vector<Ref<Node>>& exhibits) {
  Vec3 cell{};
  for (const Ref<Node>& exhibit : exhibits) cell = glm::max(cell, BoundsOf(exhibit).Size() * kSpacing);
  // Gives a grid about as wide as it is high: 5 exhibits make 3 columns, and the last one stands
  // in column 1 of row 1, counting from 0.
  const int columns = CeilToInt(std::sqrt(exhibits.size()));
  Bounds all;
  for (int i = 0; const Ref<Node>& exhibit : exhibits) {
    const Bounds bounds = BoundsOf(exhibit);
    const int column = i % columns, row = i / columns;
    const Vec3 foot{cell.x * static_cast<float>(column), -(cell.y + cell.z / 3) * static_cast<float>(row), 0};
    // Puts the middle of the exhibit's underside on the foot point, wherever the model has its
    // origin.
    exhibit->SetPosition(exhibit->Position() + foot -
                         Vec3{bounds.Centre().x, bounds.min.y, bounds.Centre().z});
    const Ref<Node> plinth = Instantiate(Templates::Load("samples/Studio/Plinth"), foot, kNoRotation);
    plinth->SetLocalScale({cell.x, 1, cell.z});
    // Measured again because the exhibit has moved since bounds was taken.
    all.Add(BoundsOf(exhibit));
    ++i;
  }
  return all;
}

void Frame(const Bounds& bounds) {
  const Ref<Camera> camera = Instantiate(Templates::Load("samples/Studio/Camera"))->Get<Camera>();
  // The view must hold the height or the width, whichever needs more. A quarter of the depth is
  // added because a camera pitched by 14 degrees sees about that much of it as height. A flat
  // group 12 wide and 4 high at 16:9 needs 12 / 1.78 = 6.75, times 1.2 makes 8.1.
  const float height =
      kSpacing * std::max(bounds.Size().y + bounds.Size().z / 4, bounds.Size().x / camera->Aspect());
  camera->node->SetEuler({kCameraPitch, 0, 0});
  // Half the depth is added so that the front of the group fits, not just its middle.
  const float distance = height / camera->ViewHeightAt(1) + bounds.Extents().z;
  camera->node->SetPosition(bounds.Centre() - camera->node->Forward() * distance);
}

void Exhibit(Ref<Node> stage) {
  for (const Ref<Node>& exhibit : stage->Children()) {
    KeepOnlyLooks(exhibit);
    // Turned before Arrange measures it, since turning changes the bounds.
    exhibit->SetRotation(AngleAxis(static_cast<float>(turn), kUp) * exhibit->Rotation());
  }
  Frame(Arrange(stage->Children()));
}

void ShowTemplates() {
  const Ref<Node> stage = Node::Create("Stage");
  // The stage stays inactive until the exhibits have been stripped and placed.
  stage->SetActive(false);
  for (const std::string& name : Split(names, ',')) Templates::Build(Describe(name), stage)->SetActive(true);
  const Ref<Node> first = stage->Child(0);
  if (first->Get<Canvas>() || first->Get<UiRect>()) {
    Instantiate(Templates::Load("samples/Studio/Camera"));
    if (!first->Get<Canvas>()) stage->Add<Canvas>();
  } else if (!first->GetInChildren<Camera>()) {
    Exhibit(stage);
  }
  stage->SetActive(true);
}

void Shoot() {
  const bool isScene = Scenes::Exists(names);
  Playthrough::BeginWith(isScene ? names : "");
  if (!isScene) ShowTemplates();
  // A picture of faulty content is still worth having; the errors fail the command afterwards.
  Guarded(nullptr, [] { Playthrough::Wait(seconds); });
  Playthrough::Screenshot(file);
}

KV_TOOL_COMMAND({.name = "shot",
                 .help = "Draw a scene, or templates and models side by side",
                 .options = {{"NAME", &names,
                              "A scene's name, or paths of templates and models parted by commas"},
                             {"OUT", &file, "The PNG file to write"},
                             {"--with", &parameters, "The templates' parameters, as a JSON object"},
                             {"--seconds", &seconds, "How long it runs before the picture is taken"},
                             {"--turn", &turn, "Degrees by which models are turned about the vertical"}},
                 .run = &Shoot});

}  // namespace
}  // namespace karvoss
