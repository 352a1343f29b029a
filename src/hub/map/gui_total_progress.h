#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class Animator;
class UiButton;
class UiImage;
class UiScrollBar;
class UiScrollView;
class UiText;

// One location on the campaign's progress strip.
class GUITotalProgressItem : public Component {
 public:
  void SetWidth(float width);
  void SetProgress(float progress);
  void SetComplete(bool withAnimation);
  void RemoveSlider() { sliderImage->SetActive(false); }
  void SetKill() { killObj->SetActive(true); }
  void DisableKill() { killObj->SetActive(false); }
  // Slides the location's name along it to stay between the two screen columns, in pixels, and hides it
  // where it could only be shown in part.
  void KeepNameWithin(float left, float right) const;

 private:
  Routine MarkKillLater();

  Ref<Node> killObj;
  Ref<UiScrollBar> slider;
  Ref<Node> sliderImage;  // Marks the location in progress.
  Ref<UiImage> imageProgress;
  Ref<Animator> portraitAnimator;
  Ref<UiText> title;
  float titleRoom = 96;  // Kept free of the name at the right, for the boss.

  KV_FIELDS(GUITotalProgressItem, Component, killObj, slider, sliderImage, imageProgress, portraitAnimator,
            title, titleRoom);
};

// The fold-out panel with the whole campaign as a strip. It opens by itself after a boss is beaten.
class GUITotalProgressController : public Component {
 public:
  void SetState(bool open);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Routine CheckBossKill();
  void Refresh();

  Ref<UiButton> _closeButton;
  Ref<UiButton> _mainButton;
  Ref<Animator> _mainAnimator;
  std::vector<Ref<GUITotalProgressItem>> _totalProgressItems;  // By location.
  Ref<UiScrollView> rect;
  Ref<Node> _btnStandart;
  Ref<Node> _btnGamePlus;
  Ref<Node> familySave;
  Ref<UiText> progressValue;
  bool _opened = false;
  BackKeyEntry backEntry_;  // Folds the panel while it is open.
  float fadeWidth = 40;     // Of the shading at each end of the strip, in which no name begins or ends.

  KV_FIELDS(GUITotalProgressController, Component, _closeButton, _mainButton, _mainAnimator,
            _totalProgressItems, rect, _btnStandart, _btnGamePlus, familySave, progressValue, fadeWidth);
};

}  // namespace karvoss
