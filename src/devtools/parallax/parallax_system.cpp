/*
 * Builds a decor under a camera and shifts its pieces as the camera moves. Create makes the node
 * and hands it the camera; the start then loads the template, measures each layer and gives it a
 * second piece. From there each late frame works out how far the camera went, and the two scroll
 * steps use that distance for the sideways wrap and the height limits. CameraController is a small
 * driver that creates the system for its own camera.
 */
#include "devtools/parallax/parallax_system.h"

#include "platform/input/input.h"
#include "platform/maths/scalar.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace karvoss::Norvane::ParallaxSystem {
namespace {

constexpr std::string_view kDecorFolder = "samples/developer/Parallax/";
constexpr Vec3 kDecorAhead{0, 0, 10};

}  // namespace

KV_REGISTER(ParallaxSystem, ParallaxInformation);

Ref<Node> ParallaxSystem::Create(Ref<Camera> camera, int location) {
  const Ref<Node> object = Node::Create("Parallax");
  const Ref<ParallaxSystem> parallax = object->Add<ParallaxSystem>();
  // The start reads the location and the camera node, so they are filled in before the component
  // starts.
  parallax->location = location >= kFirstLocation && location <= kLastLocation ? location : kFirstLocation;
  parallax->mainCamera = camera;
  parallax->mainCameraTransform = camera->node;
  return object;
}

std::string ParallaxSystem::DecorPath(int location) {
  return fmt::format("{}decor_{}", kDecorFolder, location);
}

void ParallaxSystem::OnStart() {
  node->SetPosition(mainCameraTransform->Position());
  // As a child of the camera node the decor is carried along by each camera move, and the scroll
  // steps take part of that back.
  node->SetParent(mainCameraTransform);
  const Ref<Node> original = Templates::Load(DecorPath(location));
  if (!original) return;
  const Ref<Node> copy = Instantiate(original, node);
  SetLayerRecursively(copy, node->Layer());
  copy->SetPosition(node->Position() + kDecorAhead);
  if (const Ref<ParallaxInformation> information = copy->Get<ParallaxInformation>())
    LocationComponent = information->LocationComponent;
  // Measuring comes first, because the second piece is placed by the width it finds.
  for (DecorPart& part : LocationComponent) {
    MeasureSides(part);
    AddSecondPiece(part);
    part.StartHeight = copy->Position().y;
  }
}

void ParallaxSystem::SetLayerRecursively(Ref<Node> object, int layer) {
  if (!object) return;
  object->SetLayer(layer);
  for (const Ref<Node>& child : object->ChildrenView()) SetLayerRecursively(child, layer);
}

// distanceLeft ends as 0 or a negative offset, which is why Width takes its absolute value. One
// sprite 20 wide, centred on the piece, gives -10 and 10, so a width of 20. Disabled sprites do
// not count.
void ParallaxSystem::MeasureSides(DecorPart& part) {
  const Ref<Node> piece = part.Decor.at(0);
  const float r = piece->Position().x;
  for (const Ref<SpriteRenderer>& sprite : piece->GetAllInChildren<SpriteRenderer>()) {
    if (!sprite->IsEnabled()) continue;
    const float s = sprite->node->Position().x;
    const float e = s - sprite->WorldBounds().Size().x / 2;
    if (s <= r && e - r < part.distanceLeft) part.distanceLeft = e - r;
    if (r - e > part.distanceRight) part.distanceRight = r - e;
  }
}

void ParallaxSystem::AddSecondPiece(DecorPart& part) {
  const Ref<Node> first = part.Decor.at(0);
  const Ref<Node> second = Instantiate(first, first->Parent());
  second->SetLocalScale(first->LocalScale());
  second->SetPosition({first->Position().x + part.Width(), first->Position().y, 0});
  if (part.Decor.size() < 2) part.Decor.resize(2);
  part.Decor[1] = second;
}

void ParallaxSystem::OnLateFrame() {
  Follow();
  if (LocationComponent.empty()) return;
  ScrollAcross();
  ScrollUpAndDown();
}

// The speeds are distances since the last call, not rates per second.
void ParallaxSystem::Follow() {
  const Vec3 camera = mainCameraTransform->Position();
  speedX = camera.x - lastPosition.x;
  speedY = camera.y - lastPosition.y;
  lastPosition = camera;
}

float ParallaxSystem::ScreenX(float pixelX) const { return mainCamera->ScreenToWorld({pixelX, 0, 0}).x; }

void ParallaxSystem::ScrollAcross() {
  const float pixelWidth = mainCamera->PixelSize().x;
  // A camera that fills the screen has its viewport at 0.
  cameraX = std::abs(ScreenX(std::floor(pixelWidth / 2)) - mainCameraTransform->Position().x);
  const float left = ScreenX(0);
  const float right = ScreenX(pixelWidth);
  for (DecorPart& part : LocationComponent) {
    const int count = static_cast<int>(part.Decor.size());
    for (int j = 0; j < count; ++j) {
      decor = part.Decor[j];
      nextdecor = part.Decor[count - 1 - j];
      if (!decor || !nextdecor) continue;
      Vec3 place = decor->Position();
      // A camera step of 2 has already carried the piece 2 along; a DecorSpeed of 0.25 takes 0.5
      // back, so it moves 1.5 in the world.
      place.x -= speedX * part.DecorSpeed.x;
      leftPoint = place.x + part.distanceLeft;
      rightPoint = place.x + part.distanceRight;
      const float shift = part.DecorSpeed.x * speedX;
      // A piece wraps only on the side the camera leaves behind. With the left edge at -10, a
      // cameraX of 0 and a reach of 10 either way, a piece at -20.5 ends at -10.5 and jumps to its
      // partner's -0.5 + 20 = 19.5, less the shift.
      if (rightPoint < left - 0.5f * cameraX && speedX >= 0) {
        place.x = nextdecor->Position().x + part.Width() - shift;
      } else if (leftPoint > right + cameraX && speedX < 0) {
        place.x = nextdecor->Position().x - part.Width() - shift;
      }
      decor->SetPosition(place);
    }
  }
}

void ParallaxSystem::ScrollUpAndDown() {
  const float cameraY = mainCameraTransform->Position().y;
  for (DecorPart& part : LocationComponent) {
    for (const Ref<Node>& piece : part.Decor) {
      if (!piece) continue;
      Vec3 place = piece->Position();
      place.y -= speedY * part.DecorSpeed.y;
      // At camera height 5 the default offsets allow 5 to 123, since 100 and 18 add up at the top.
      place.y =
          Clamp(place.y, cameraY + part.DecorYOffestMin, cameraY + part.DecorYOffestMax + part.CameraHeight);
      place.z = 0;
      piece->SetPosition(place);
    }
  }
}

}  // namespace karvoss::Norvane::ParallaxSystem

namespace karvoss {

KV_REGISTER(CameraController);

void CameraController::OnStart() {
  Norvane::ParallaxSystem::ParallaxSystem::Create(node->Get<Camera>(), location);
}

void CameraController::OnFrame() {
  // The axes are added per frame: a value of 1 moves the camera one unit across or a third of a
  // unit up.
  Vec3 place = node->Position() + Vec3{Input::HorizontalAxis(), Input::VerticalAxis() / 3, 0};
  place.z = 0;
  node->SetPosition(place);
}

}  // namespace karvoss
