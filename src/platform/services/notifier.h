#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace karvoss {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  DateTime fireTime;  // Local time.
  std::string smallIcon;
  std::string largeIcon;
};

// Shows reminders outside the game's window.
class Notifier {
 public:
  virtual ~Notifier() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns an identifier to cancel it by. A channel may hold several.
  virtual int Schedule(const Notification& notification) = 0;
  // Both also take away what is being shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace karvoss
