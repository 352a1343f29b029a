#pragma once

#include "core/config/car_tables.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiImage;
class UiText;

// A car's way to its stars: one segment for each upgrade step, and the bonus that each star brings.
class GUIGarageStar : public Component {
 public:
  struct StarGarageItem {
    ETypeStarEffect type = ETypeStarEffect::Health;
    Ref<Node> ActiveGo;  // The lit star.
    Ref<UiText> Value;
    std::vector<Ref<Node>> _particles;  // The burst when it is earned.

    KV_RECORD(StarGarageItem, type, ActiveGo, Value, _particles);
  };

  // Draws a car, and animates the steps that the player has not seen completed yet.
  void SetStarProgress(int car);
  // Marks a step as under way.
  void NextUpgrage(int step) const;
  // Ends every animation and effect.
  void ChangeCar() const;
  void EnableObject() const { node->SetActive(true); }
  void DisableStarsEffect() const { node->SetActive(false); }

  static std::string BonusText(const StartItem& bonus);

  void OnStart() override;
  // Before the garage's model, which may show another car than the chosen one.
  int Order() const override { return -1; }

 private:
  void HideEffects() const;
  void ShowStars(int car) const;
  void ShowSegments(int filled) const;
  Routine FillSegments(int car, int start, int finish);

  std::vector<StarGarageItem> StarItems;  // In the order in which cars earn them.
  // These three by step.
  std::vector<Ref<UiImage>> _imagesUpg;
  std::vector<Ref<Node>> _particleUpg;
  std::vector<Ref<Animator>> _animators;
  float _timeUpUpg = 0.25f;  // Seconds for a segment to fill.
  Color _greenColor = kWhite;
  Color _defaultColor = kWhite;

  int shownCar_ = -1;
  RoutineHandle _showPlayUpgrade;

  KV_FIELDS(GUIGarageStar, Component, StarItems, _imagesUpg, _particleUpg, _animators, _timeUpUpg,
            _greenColor, _defaultColor);
};

}  // namespace karvoss
