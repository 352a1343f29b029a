#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace karvoss {
class Camera;
}

namespace karvoss::Norvane::ParallaxSystem {

// Layers of decor that ride on a camera, scroll against its movement at rates of their own, repeat without
// end by leap-frogging two copies of each layer, and keep within a band of heights around the camera.
class ParallaxSystem : public Component {
 public:
  // One layer of a decor template.
  struct DecorPart {
    std::vector<Ref<Node>> Decor;  // The piece, and a second slot that the start fills with its copy.
    // Factors of the camera's movement by which the piece moves back: 1 stands still in the world, 0 on the
    // screen.
    Vec2 DecorSpeed{0, 0};
    float CameraHeight = 18;  // Raises the top of the band.
    float DecorYOffestMax = 100;
    float DecorYOffestMin = 0;
    float StartHeight = 0;
    float distanceLeft = 0;  // How far the layer reaches either side of the piece's x.
    float distanceRight = 0;

    float Width() const { return distanceRight + std::abs(distanceLeft); }

    KV_RECORD(DecorPart, Decor, DecorSpeed, CameraHeight, DecorYOffestMax, DecorYOffestMin);
  };

  static constexpr int kFirstLocation = 1;
  static constexpr int kLastLocation = 5;

  std::vector<DecorPart> LocationComponent;
  Vec3 lastPosition{0, 0, 0};
  Ref<Node> mainCameraTransform;
  Ref<Camera> mainCamera;
  float speedX = 0;
  float speedY = 0;
  int location = kFirstLocation;

  // The decor loads when the component starts; a location outside 1..5 is 1.
  static Ref<Node> Create(Ref<Camera> camera, int location);
  // The template of a location's decor.
  static std::string DecorPath(int location);

  void OnStart() override;
  void OnLateFrame() override;

 private:
  static void SetLayerRecursively(Ref<Node> object, int layer);
  static void MeasureSides(DecorPart& part);
  static void AddSecondPiece(DecorPart& part);

  void Follow();
  void ScrollAcross();
  void ScrollUpAndDown();
  float ScreenX(float pixelX) const;

  float leftPoint = 0;
  float rightPoint = 0;
  Ref<Node> decor;
  Ref<Node> nextdecor;
  float cameraX = 0;

  KV_FIELDS(ParallaxSystem, Component, location);
};

// Keeps the layers of its decor template.
class ParallaxInformation : public Component {
 public:
  std::vector<ParallaxSystem::DecorPart> LocationComponent;

  KV_FIELDS(ParallaxInformation, Component, LocationComponent);
};

}  // namespace karvoss::Norvane::ParallaxSystem

namespace karvoss {

// Moves its camera by the arrow keys over a parallax decor, that of location 1 unless told.
class CameraController : public Component {
 public:
  int location = 1;

  void OnStart() override;
  void OnFrame() override;

  KV_FIELDS(CameraController, Component, location);
};

}  // namespace karvoss
