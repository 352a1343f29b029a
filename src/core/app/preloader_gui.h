#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiGroup;
class UiImage;
class UiText;

// The overlay that covers changes of scene and screen. For a mission it shows the task giver and a tip.
class PreloaderGUI : public Component {
 public:
  KV_NESTED_ENUM(eTypeLoad, Window, Race);

  static constexpr float DEFAULTTIMETINT = 330;  // Milliseconds.

  static Ref<PreloaderGUI> Instance();

  // The fade in or out, in real time. `withPreloader` picks the mission's look over the plain cover.
  Routine Activating(bool isActive, bool withPreloader);
  // Runs that fade on the overlay itself.
  void Activate(bool isActive, bool withPreloader);
  bool Active() const { return node->IsActive(); }
  // Shows it at once, or fades it out.
  void SetActive(bool active);
  // On the plain cover, until the next fade out ends.
  void TellNotLoaded();

  void OnCreate() override;
  void OnEnable() override;

  Ref<Node> loadIco;
  Ref<Node> betweenWindows;
  Ref<UiGroup> group;
  Ref<UiText> Advice;
  Ref<UiImage> imageAvatar;
  Ref<Node> notLoaded;               // A screen could not be built.
  float timeTint = DEFAULTTIMETINT;  // Milliseconds, for the next fade only.
  eTypeLoad typeLoad = eTypeLoad::Window;

  KV_FIELDS(PreloaderGUI, Component, loadIco, betweenWindows, group, Advice, imageAvatar, notLoaded, timeTint,
            typeLoad);
};

}  // namespace karvoss
