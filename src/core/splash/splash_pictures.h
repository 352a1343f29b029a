// What a splash scene can be made of, besides the title screen.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class SpriteRenderer;

// A timed splash. The scene's animation calls its methods.
class PostProcessLoader : public Component {
 public:
  // To the hub or, for a new player, into the tutorial.
  void LoadMenu();
  // Darkens the background, shows `splash2` for a while and goes to the hub.
  void PlaySplash() { Start(ShowAndLeave()); }

  Ref<Camera> cam;
  Ref<SpriteRenderer> splash2;

 private:
  Routine ShowAndLeave();
  Routine DarkenBackground();
  Routine FadePicture(float from, float to);

  KV_FIELDS(PostProcessLoader, Component, cam, splash2, LoadMenu, PlaySplash);
};

// Gives way to the next picture.
class SplashLogo : public Component {
 public:
  void Splash2();

  Ref<Node> objSplash;
  KV_FIELDS(SplashLogo, Component, objSplash, Splash2);
};

// Shows the logo that suits the language.
class JapanLogoController : public Component {
 public:
  void OnEnable() override;

  Ref<Node> standartLogo;
  Ref<Node> japanLogo;
  KV_FIELDS(JapanLogoController, Component, standartLogo, japanLogo);
};

}  // namespace karvoss
