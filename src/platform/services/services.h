// The way to the outside services. Each is an interface with a local stand-in, which tests may replace.
#pragma once

#include <functional>
#include <memory>

#include "platform/state/process_state.h"

namespace karvoss {

class Services {
 public:
  // Lives until the game is restarted.
  template <class Interface>
  static Interface& Get() {
    std::shared_ptr<Interface>& service = Slot<Interface>();
    if (!service) service = MakeStandIn<Interface>();
    return *service;
  }

  template <class Interface>
  static void Replace(std::shared_ptr<Interface> service) {
    Slot<Interface>() = std::move(service);
  }

  // How a service answers: in a later frame, and in the order of the requests.
  static void Reply(std::function<void()> answer);

 private:
  template <class Interface>
  static std::shared_ptr<Interface> MakeStandIn();

  template <class Interface>
  static std::shared_ptr<Interface>& Slot() {
    static std::shared_ptr<Interface> service;
    [[maybe_unused]] static const bool kResets = ProcessState::Track(service);
    return service;
  }
};

}  // namespace karvoss
