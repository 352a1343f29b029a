#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handlers.h"

namespace karvoss {

class Camera;
class GUIGarageCarSelect;
class HorizontalScrollSnap;
class PositionComponent;

// The touch area in front of the carousel. A drag slides the carousel or, in the preview, spins the car and
// swings the camera over it.
class GUIGarageRotator : public Component, public DragHandler, public PressHandler {
 public:
  // After the carousel has been built.
  void Init();

  bool PreviewMode() const { return _previewMode; }
  // Leaving the preview turns the car and the camera back.
  void SetPreviewMode(bool preview);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnLateFrame() override;

 private:
  void SlideCarousel() const;
  void Spin();
  void PlaceCamera() const;
  Routine SetToDefault();
  Routine SetToDefaultCar(Ref<Node> slot);

  Ref<HorizontalScrollSnap> snap;
  Ref<GUIGarageCarSelect> carSelect;
  Ref<Node> closeGo;  // A hint that the first tap hides.
  Ref<Camera> cam;
  float sensitivity = 0.1f;          // World units a pixel.
  float sensitivityRotation = 0.2f;  // Degrees a pixel.

  Ref<PositionComponent> camPosition;
  float beginY = 0;
  float startRotation = 0;  // A slot's yaw at rest.
  float angleCam = 0;       // Degrees; negative looks down from above.
  bool _previewMode = false;
  bool drags = false;  // The carousel is being dragged.
  Vec2 startDrag{};
  Vec2 prevPoint{};
  Vec2 velocity{};  // For each frame.
  RoutineHandle stabilizeRoutine;

  KV_FIELDS(GUIGarageRotator, Component, snap, carSelect, closeGo, cam, sensitivity, sensitivityRotation);
};

}  // namespace karvoss
