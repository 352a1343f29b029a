#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace karvoss::Norvane::DebugModule {

// Keeps all that is logged while it runs, and passes it on by kind.
class LogHandler : public Component {
 public:
  using OnLogReceive = Event<const LogEntry&>;

  OnLogReceive OnError, OnAssert, OnWarning, OnLog, OnException;

  static std::string_view NameOf(LogKind kind);

  std::vector<LogEntry> GetAllLogs() const { return allLogs; }
  std::vector<LogEntry> GetAllLogs(LogKind logType) const;

  void OnEnable() override;
  void OnDisable() override { listener_.reset(); }

 private:
  void Handle(const LogEntry& entry);

  std::vector<LogEntry> allLogs;
  std::optional<LogListener> listener_;
};

}  // namespace karvoss::Norvane::DebugModule
