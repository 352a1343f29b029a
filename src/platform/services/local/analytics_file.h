#pragma once

#include <cstdint>

#include "platform/services/analytics_sink.h"

namespace karvoss {

// Writes a line for each event to "analytics.log" in the profile, and sends nothing anywhere. A full file
// replaces "analytics.old.log".
class AnalyticsFile : public AnalyticsSink {
 public:
  static constexpr uintmax_t kLargestFile = 128 * 1024;  // Bytes.

  // A file needs no key.
  void Start(const std::string&) override {}
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
};

}  // namespace karvoss
