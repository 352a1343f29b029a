#pragma once

#include <map>
#include <string>

namespace karvoss::Norvane::Analytics {

// Reports what the player does. Nothing comes back, not even a failure.
class AnalyticsManager {
 public:
  static void StartSession();
  // The session lasts as long as the process.
  static void EndSession() {}

  // Sends the event `category` with the one parameter `action` = `label`. The value is not sent.
  static void Log_Event(const std::string& category, const std::string& action, const std::string& label,
                        int value = -1);
  static void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
};

}  // namespace karvoss::Norvane::Analytics

namespace karvoss {
using Norvane::Analytics::AnalyticsManager;
}
