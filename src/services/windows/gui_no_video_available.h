#pragma once

#include "platform/scene/component.h"
#include "services/windows/back_key_entry.h"

namespace karvoss {

class UiButton;

// What a mission's screens open when they cannot offer a video.
class GUINoVideoAvailable : public Component {
 public:
  Callback<> onClose;
  Callback<> onTryAgain;
  Ref<UiButton> close, take, tryAgainButton;

  // Shows either the try-again button or the one that only closes.
  void Open(bool withTryAgain);
  bool ActiveWindow() const { return node->IsActive(); }
  // Hiding it this way does not run `onClose`.
  void SetActiveWindow(bool active);
  void Close();
  void SetTryAgain() { onTryAgain(); }

  void OnStart() override;
  void OnEnable() override;

  KV_FIELDS(GUINoVideoAvailable, Component, close, take, tryAgainButton);
};

// A plainer panel of that kind, with one button that hides it. It answers a request for a video that
// no source has, when the screen that asked has no no-video page of its own.
class NoVideoAvailable : public Component {
 public:
  Ref<UiButton> buttonCloseNoVideo;

  // Show and hide the "NoVideoPanel", if there is one.
  static void Show();
  static void Hide();
  void ClosePanel() { node->SetActive(false); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  BackKeyEntry backEntry_;

  KV_FIELDS(NoVideoAvailable, Component, buttonCloseNoVideo);
};

}  // namespace karvoss
