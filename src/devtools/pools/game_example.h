#pragma once

#include "core/app/man_game_manager.h"

namespace karvoss {

// A game manager on the shared base, kept for the whole run, with three level buttons.
class GAMEexample : public Norvane::GameManager::GameBase {
 public:
  KV_NESTED_ENUM(Levels, Menu, Shop, Level);

  static Ref<GAMEexample> instance();
  // Hands the level's name to the base's scene-load hook.
  static void LoadLevel(Levels level);

  void OnFrame() override;

 private:
  static inline Ref<GAMEexample> instance_;
  KV_RESETS(instance_);

  KV_FIELDS(GAMEexample, Component);
};

// Sets the sample manager up.
class GameManagerExample : public Component {
 public:
  void OnStart() override;

  KV_FIELDS(GameManagerExample, Component);
};

}  // namespace karvoss
