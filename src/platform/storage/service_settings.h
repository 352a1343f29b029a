#pragma once

#include <string>
#include <string_view>

namespace karvoss {

// The hosts and keys of outside services: the members of `services.json` in the profile folder. Each is
// empty until the player writes it there, so out of the box the game opens no connection.
class ServiceSettings {
 public:
  static std::string Get(std::string_view name);
  static void Set(std::string_view name, std::string value);
};

}  // namespace karvoss
