#pragma once

#include <memory>
#include <string>

namespace karvoss {

// The machine around the game.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // Hands a web or mail address to the player's own program for it. An empty address does nothing.
  virtual void OpenUrl(const std::string& address) = 0;
  // The notice stays until the result is dropped. `icon` is a picture file, and may be empty.
  virtual std::shared_ptr<void> ShowNotice(const std::string& title, const std::string& text,
                                           const std::string& icon) = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
};

}  // namespace karvoss
