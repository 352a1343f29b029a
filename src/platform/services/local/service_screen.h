#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiText;

// A screen that a stand-in lays over the game. It outlasts scene changes and keeps the keyboard to itself.
class ServiceScreen : public Component {
 public:
  // Real seconds until it closes by itself. With none it stays, and the back key closes it.
  float seconds = 0;
  Ref<UiText> countdown;
  // With whether its time ran out.
  Callback<bool> onClosed;

  // Empty when the template is missing. A screen that is still open is closed first.
  static Ref<ServiceScreen> Open(const std::string& path, const Json& parameters = Json::Object{});
  void Close() { Finish(false); }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void ShowCountdown();
  void Finish(bool ranOut);

  bool finished_ = false;

  KV_FIELDS(ServiceScreen, Component, seconds, countdown, Close);
};

}  // namespace karvoss
