#pragma once

#include "platform/services/desktop.h"

namespace karvoss {

// Links go to `xdg-open`, and notices to the desktop's notification service, or to the log where there is
// none.
class LinuxDesktop : public Desktop {
 public:
  // Only a game in a window reaches out to the desktop. Until then, and so in tests and playthroughs, links
  // and notices are only logged.
  static void Connect();

  void OpenUrl(const std::string& address) override;
  std::shared_ptr<void> ShowNotice(const std::string& title, const std::string& text,
                                   const std::string& icon) override;
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
};

}  // namespace karvoss
