/*
 * Sets time scale, frame rate and screen wakefulness on creation and initialises the game in
 * OnStart, whereas StartGameScript initialises it on creation already.
 */
#include "core/splash/startup.h"

#include "core/app/global_game.h"
#include "platform/app/application.h"

namespace karvoss {

KV_REGISTER(Startup, StartGameScript);

void Startup::OnCreate() {
  constexpr int kFramesASecond = 45;
  Time::SetScale(1);
  Application::SetTargetFrameRate(kFramesASecond);
  Application::KeepScreenAwake(true);
}

void Startup::OnStart() { GlobalGame::Init(); }

void StartGameScript::OnCreate() { GlobalGame::Init(); }

}  // namespace karvoss
