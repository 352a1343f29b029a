/*
 * Holds rendering probes that do not call each other. One flips layers of the main camera's
 * culling mask by buttons; another hides scene objects or changes the camera's clearing step by
 * step from a panel and logs each step. Two deal with cameras that draw to textures: one gives its
 * camera a narrow target, the other collects such targets as backdrops. The last keeps a culling
 * group in step with the scene's meshes while it is enabled.
 */
#include "devtools/rendering/culling_tests.h"

#include "devtools/debug/debug_facade.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/panels/panels.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/search.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"

namespace karvoss {
namespace {

using Norvane::DebugModule::DebugFacade;

constexpr float kPause = 0.5f;  // Seconds after each object.
constexpr float kHidden = 4;    // Seconds with all of them hidden.
constexpr float kClearPause = 1;
constexpr float kGroupReach = 5;  // Units: the one limit of distance bands.
// Pixels around the log, and below it for three buttons.
constexpr float kPlateMargin = 16;
constexpr float kButtonsHeight = 110;

template <class T>
std::vector<Ref<Node>> NodesOfActive() {
  std::vector<Ref<Node>> nodes;
  for (const Ref<T>& found : FindAll<T>()) {
    // Only running ones are taken, because the hiding routine ends by switching every listed node
    // on.
    if (found->IsRunning()) nodes.push_back(found->node);
  }
  return nodes;
}

}  // namespace

KV_REGISTER(TestCulling, fkdlsa, CameraTest, CameraTestTest, CullingGroupBehaviour);

void TestCulling::OnCreate() { layer = Camera::Main()->cullingMask.bits; }

void TestCulling::OnStart() {
  for (const auto& [button, name] : {std::pair(enemy, "Enemy"),
                                     {player, "Player"},
                                     {decor, "Decor"},
                                     {water, "Water"},
                                     {def, "Default"},
                                     {ground, "Ground"}}) {
    if (button) button->onClick += {this, [this, name = std::string(name)] { SetMask(name); }};
  }
  if (cullAll) cullAll->onClick += {this, [this] { SetCullAll(!_isMask); }};
  if (hudd) hudd->onClick += &TestCulling::FlipDisplay;
  DebugFacade::Init();
  DebugFacade::SetIsDebug(true);
}

// Exclusive or turns a layer off if it was on and on if it was off: a mask of 7 with layer bit 4
// becomes 3, and the next click makes it 7 again.
void TestCulling::SetMask(const std::string& layerName) {
  // A name that is no layer flips nothing.
  layer ^= LayerMask::Of({layerName}).bits;
  Camera::Main()->cullingMask = {layer};
}

// Hiding leaves layer alone, so showing again restores the flipped choice and not a full mask.
void TestCulling::SetCullAll(bool hidden) {
  _isMask = hidden;
  Camera::Main()->cullingMask = {hidden ? 0 : layer};
}

void TestCulling::FlipDisplay() {
  if (const Ref<LogicHUDController> display = LogicHUDController::Instance())
    display->node->SetActive(!display->node->IsActive());
}

void fkdlsa::log(const std::string& line) {
  Log::Info("{}", line);
  text += line + "\n";
}

void fkdlsa::OnFrame() {
  // A screen of 1920 by 1080 gives a log of 640 by 216 and a plate of 656 by 326.
  const Vec2 log{std::floor(Screen::Size().x / 3), std::floor(Screen::Size().y / 5)};
  PanelRect place{0, 0, log.x + kPlateMargin, log.y + kButtonsHeight};
  Panels::Plate("Bisection", place, false, [&] {
    Panels::TextArea(text, log);
    if (Panels::Button("Check")) Start(Check());
    if (Panels::Button("Disable Canvas")) Start(DisableCanvas());
    if (Panels::Button("Disable Camera")) Start(DisableCamera());
  });
}

// The list is taken by value so that it lives in the routine's own frame across the pauses. Ten
// objects take 5 seconds to go, stay hidden for 4 more and take 5 to return.
Routine fkdlsa::HideOneByOne(std::vector<Ref<Node>> objects) {
  for (const bool shown : {false, true}) {
    for (const Ref<Node>& object : objects) {
      // An object may be destroyed during a pause; it is then skipped without one.
      if (!object) continue;
      object->SetActive(shown);
      log(object->name);
      co_await Seconds(kPause);
    }
    if (!shown) co_await Seconds(kHidden);
  }
}

Routine fkdlsa::Check() {
  // A node with both a renderer and an image is listed for each and gets a pause for each.
  std::vector<Ref<Node>> objects = NodesOfActive<Renderer>();
  std::ranges::copy(NodesOfActive<UiImage>(), std::back_inserter(objects));
  co_await HideOneByOne(std::move(objects));
}

Routine fkdlsa::DisableCanvas() { co_await HideOneByOne(NodesOfActive<Canvas>()); }

Routine fkdlsa::DisableCamera() {
  for (const CameraClear clear :
       {CameraClear::Sky, CameraClear::Color, CameraClear::Depth, CameraClear::Nothing}) {
    // Looked up anew after each pause, as the main camera may have changed or gone.
    if (const Ref<Camera> camera = Camera::Main()) camera->clear = clear;
    log(EnumName(clear));
    co_await Seconds(kClearPause);
  }
  if (const Ref<Camera> camera = Camera::Main()) camera->clear = CameraClear::Color;
}

void CameraTest::OnStart() {
  node->Get<Camera>()->targetTexture = Texture::RenderTarget(1, static_cast<int>(Screen::Size().y));
}

// Cameras made later are not seen, but a target texture set later is, since each late frame reads
// it again.
void CameraTestTest::OnStart() { cameras = Camera::All(); }

void CameraTestTest::OnLateFrame() {
  const Ref<Camera> own = node->Get<Camera>();
  if (!own) return;
  own->backdrops.clear();
  for (const Ref<Camera>& camera : cameras) {
    if (camera && camera->targetTexture) own->backdrops.push_back(camera->targetTexture);
  }
}

void CullingGroupBehaviour::OnEnable() {
  localCullingGroup = std::make_unique<CullingGroup>();
  // The three lists run in parallel: one index means the same mesh in each. They are rebuilt
  // together on each enabling, and the physics step relies on the match.
  meshRenderers.clear();
  meshTransforms.clear();
  cullingPoints.clear();
  for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
    if (renderer->node == node) continue;
    meshRenderers.push_back(renderer);
    meshTransforms.push_back(renderer->node);
    cullingPoints.push_back({renderer->node->Position(), kRadius});
  }
  localCullingGroup->onStateChanged = &CullingGroupBehaviour::OnStateChanged;
  localCullingGroup->SetBoundingSpheres(&cullingPoints);
  localCullingGroup->SetBoundingDistances({0, kGroupReach});
  localCullingGroup->SetDistanceReferencePoint(node->Position());
  localCullingGroup->SetTargetCamera(Camera::Main());
}

void CullingGroupBehaviour::OnDisable() { localCullingGroup.reset(); }

void CullingGroupBehaviour::OnPhysicsStep() {
  if (!localCullingGroup) return;
  localCullingGroup->SetDistanceReferencePoint(node->Position());
  for (size_t i = 0; i < cullingPoints.size(); ++i) {
    // A destroyed mesh keeps its sphere at the last position, so the indices still match.
    if (meshTransforms[i]) cullingPoints[i].position = meshTransforms[i]->Position();
  }
}

void CullingGroupBehaviour::OnStateChanged(const CullingGroupEvent& /*event*/) { Log::Info("fffff"); }

}  // namespace karvoss
