#pragma once

#include "garage/carousel/car_load.h"
#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class CONSkinnerController;
class CONVehicleController;
class HorizontalScrollSnap;

// The padlock over a carousel slot.
class GUILockCar : public Component {
 public:
  void Active(bool value) { node->SetActive(value); }
};

// Stands the cars on the carousel, and works out how far back the camera must be for the one on show.
class GUIGarageCarSelect : public Component {
 public:
  Ref<HorizontalScrollSnap> scrollSnap;
  // Both by carousel position.
  std::vector<Ref<CONSkinnerController>> carSkinners;
  std::vector<Ref<CONVehicleController>> vehicles;

  void Init(const std::vector<CarLoad>& gos);
  // Shows or hides the padlock at a carousel position.
  void ChangePanel(int car, bool value) const;
  // The camera's world depth, smoothed.
  float CurrentPosition() const { return currentPosition; }

  void OnFrame() override;

 private:
  void AddCar(const CarLoad& load);
  void SetCamImmediate(int p);
  void CamChange(int p);

  Ref<Camera> cam;  // Optional. It stands at a negative depth, which the zoom multiplies.
  // Both by car index; 1 for a car beyond their end.
  std::vector<float> customScales;
  std::vector<float> camZoom;
  float timeDampingZoom = 0.3f;  // Seconds.
  bool enableZoom = true;

  std::vector<Ref<GUILockCar>> lockCar;
  std::vector<float> zoomAtPosition_;
  float originalZoom = 0;
  float currentZoom = 0;
  float currentPosition = 0;
  float velOfCam = 0;

  KV_FIELDS(GUIGarageCarSelect, Component, scrollSnap, cam, customScales, camZoom, timeDampingZoom,
            enableZoom);
};

}  // namespace karvoss
