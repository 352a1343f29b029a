#pragma once

#include "platform/animation/animator.h"

namespace karvoss {

class UiImage;
class UiText;

// The card that presents newly received car blueprints.
class GUIGarageBlueprint : public Component {
 public:
  struct GarageBlueprint {
    Ref<Node> image;
    Ref<Node> text;

    KV_RECORD(GarageBlueprint, image, text);
  };

  std::vector<GarageBlueprint> blueprints;  // From car 1 on.

  void SetIndex(int index) const;
  void GetCount(int count) const;

 private:
  Ref<UiText> countBlueprints;

  KV_FIELDS(GUIGarageBlueprint, Component, blueprints, countBlueprints);
};

// Counts new blueprints in, one for each time its state is entered. The state must enter itself again for as
// long as the flag "Loop" holds.
class RePlayAnimator : public StateBehaviour {
 public:
  int CountLoops = 0;      // Still to play.
  int ValueBluePrint = 0;  // Owned once they have all played.
  int ValueNeed = 0;
  // Both optional.
  Ref<UiText> TextBar;
  Ref<UiImage> ProgressBar;
  Callback<> OnCompleteLoop;

  // A loop that is under way plays out, but touches nothing any more.
  void Cancel();

  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
};

}  // namespace karvoss
