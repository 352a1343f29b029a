#pragma once

#include <set>

#include "mission/managers/base_manager.h"

namespace karvoss {

// The level that teaches the controls. It has no finish: each tip slows the game and then freezes it until
// its control is pressed, and the last one leads to the garage.
class MANTutorialManager : public MANBaseManager {
 public:
  using Tip = TRGTutorial::eTypeTutorialTip;

  // The scene's intro animation sets these two.
  bool musicBegin = false;
  bool animationStartEnded = false;
  Ref<Animator> animator;

  // The tip that waits for its control, if any.
  std::optional<Tip> ShownTip() const {
    return showTutorial_ ? std::optional(currentTutorial_) : std::nullopt;
  }

  void OnEventValue(const std::string& message) override;
  void SetTutorial(Tip type, bool show) override;

  void OnCreate() override;

 protected:
  void CreatePlayerCar() override;
  void SetManagers(bool tutorial) override;
  void OnReviveRequest() override;

 private:
  Routine PlayMusic();
  Routine FollowIntro();
  Routine GlideToCar(float speed);
  void HandOver();
  Routine WatchHealth();
  void OnDeadPlayer();
  Routine SlowDownForTips();
  void CheckTutorial(Tip tip);
  bool Ended() const;
  static void EndTutorialAndGoToGarage();

  Tip currentTutorial_ = Tip::Acceleration;
  std::set<Tip> passedTutorials_;
  bool showTutorial_ = false;

  KV_FIELDS(MANTutorialManager, MANBaseManager, musicBegin, animationStartEnded, animator);
};

}  // namespace karvoss
