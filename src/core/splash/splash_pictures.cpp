/*
 * Plays the pictures of a splash scene and leaves for the next one. PlaySplash runs ShowAndLeave,
 * which awaits its steps in turn and ends in the hub, while LoadMenu first looks at the saved
 * tutorial flag. The fades advance with the physics steps, not with the drawn frames.
 */
#include "core/splash/splash_pictures.h"

#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace karvoss {
namespace {

// For each physics step.
constexpr float kDarkening = 0.05f;
constexpr float kFading = 0.02f;
constexpr float kHoldSeconds = 3;

void LoadHub() { MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, true); }

}  // namespace

KV_REGISTER(PostProcessLoader, SplashLogo, JapanLogoController);

void PostProcessLoader::LoadMenu() {
  if (ProgressCokies::progressGame().TutorialPassed) {
    LoadHub();
  } else {
    MANGameManager::LoadLevelScene("Lvl_01_00", false, true);
  }
}

Routine PostProcessLoader::ShowAndLeave() {
  co_await DarkenBackground();
  co_await FadePicture(0, 1);
  co_await Seconds(kHoldSeconds);
  co_await FadePicture(1, 0);
  LoadHub();
}

Routine PostProcessLoader::DarkenBackground() {
  const Color start = cam->background;
  // The brightest channel sets the pace and all three shrink by one factor, which keeps the hue:
  // {0.2, 0.1, 0} becomes {0.15, 0.075, 0} after one step. A black background skips the loop and
  // so the division by zero.
  const float full = std::max({start.r, start.g, start.b});
  for (float brightness = full; brightness > 0; co_await NextPhysicsStep()) {
    brightness = MoveTowards(brightness, 0.f, kDarkening);
    const float left = brightness / full;
    cam->background = {start.r * left, start.g * left, start.b * left, start.a};
  }
}

Routine PostProcessLoader::FadePicture(float from, float to) {
  // The exact comparison ends the loop because MoveTowards stops at its target; from 0 to 1 takes
  // about 50 steps.
  for (float alpha = from; alpha != to; co_await NextPhysicsStep()) {
    alpha = MoveTowards(alpha, to, kFading);
    splash2->color = {1, 1, 1, alpha};
  }
}

void SplashLogo::Splash2() {
  objSplash->SetActive(true);
  node->SetActive(false);
}

void JapanLogoController::OnEnable() {
  const bool japanese = MANLocalizationManager::Instance()->currentlyLanguageCode() == "ja-JP";
  japanLogo->SetActive(japanese);
  standartLogo->SetActive(!japanese);
}

}  // namespace karvoss
