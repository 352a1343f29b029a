#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class CONDamageActor;
class CONPlayerControlls;
class UiImage;
class UiRect;
class VisibleHUDManager;

// The health bars that hang over the cars. The more health a car can have, the wider is its bar.
class CarBars : public Component {
 public:
  static constexpr float MINHP = 450;
  static constexpr float MAXHP = 20000;
  // The widths at those two, as multiples of the player's bar as it is laid out.
  static constexpr float MINPROGRESBARCOOF = 0.44f;
  static constexpr float MAXPROGRESBARCOOF = 3;
  static constexpr float MULTIPLAYBOOSTERBAR = 1.2f;

  void RegisterPlayer(const CONDamageActor& car);
  // A share of the width that was worked out last.
  void RegisterPlayerBooster(float coef);
  void RegisterSupport(Ref<CONDamageActor> car, Ref<CONPlayerControlls> controls);
  void RegisterEnemy(Ref<CONDamageActor> car);
  void Follow(const Camera& camera, Ref<CONDamageActor> player);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  struct EnemyBar {
    Ref<UiRect> frame;
    Ref<UiImage> fill;
    Ref<CONDamageActor> car;
  };

  void SetWidthProgressBar(const CONDamageActor& car, Ref<Node> frame);
  EnemyBar MakeEnemyBar() const;
  Ref<Node> CopyBar(Ref<Node> frame) const;
  void DeadSupport();

  Ref<VisibleHUDManager> view;

  std::vector<EnemyBar> progressItems;
  std::vector<EnemyBar> spareBars_;
  Ref<CONDamageActor> SupportCar;
  Ref<CONPlayerControlls> Issupportcar;  // The ally's controls, when it has any.
  float defaultWidth = 0;
  float widthPlayerHp = 0;  // The last width worked out, for whichever car.

  KV_FIELDS(CarBars, Component, view);
};

}  // namespace karvoss
