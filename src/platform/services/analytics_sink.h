#pragma once

#include <map>
#include <string>

namespace karvoss {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  virtual void Start(const std::string& key) = 0;
  // Events may come before the start.
  virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace karvoss
