/*
 * Makes one manager on first request and sends its three level buttons through the base's scene
 * loading.
 */
#include "devtools/pools/game_example.h"

#include "platform/panels/panels.h"

namespace karvoss {

KV_REGISTER(GAMEexample, GameManagerExample);

Ref<GAMEexample> GAMEexample::instance() {
  if (!instance_) {
    const Ref<Node> object = Node::Create("_gameManager");
    instance_ = object->Add<GAMEexample>();
    object->KeepAcrossScenes();
    Log::Info("create _gameManager");
  }
  return instance_;
}

// The static LoadLevel hides the base's member of the same name, so the base has to be named in
// the call.
void GAMEexample::LoadLevel(Levels level) { instance()->GameBase::LoadLevel(EnumName(level)); }

void GAMEexample::OnFrame() {
  for (const auto& [level, x] :
       {std::pair(Levels::Menu, 150.f), {Levels::Shop, 10.f}, {Levels::Level, 310.f}}) {
    if (Panels::Button({x, 10, 100, 75}, EnumName(level))) LoadLevel(level);
  }
}

void GameManagerExample::OnStart() {
  Log::Info("Start");
  GAMEexample::instance()->preloaderSceneName = "Preloader";
}

}  // namespace karvoss
