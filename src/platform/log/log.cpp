#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace karvoss {
namespace {

Log::Echo echoLevel = Log::Echo::Warnings;

std::vector<LogListener*>& Listeners() {
  // Never destroyed: static objects may still log while the process ends.
  static auto& listeners = *new std::vector<LogListener*>;
  return listeners;
}

void Print(const LogEntry& entry) {
  const bool warning = entry.kind == LogKind::Warning;
  const auto needed = entry.IsError() ? Log::Echo::Errors
                      : warning       ? Log::Echo::Warnings
                                      : Log::Echo::Everything;
  if (echoLevel < needed) return;
  const char* label = entry.IsError() ? "error: " : warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", label, entry.Text().c_str());
}

}  // namespace

void Log::Write(const LogEntry& entry) {
  Print(entry);
  // By index, since a listener may add or remove listeners.
  for (size_t i = 0; i < Listeners().size(); ++i) Listeners()[i]->hear_(entry);
}

void Log::SetEcho(Echo echo) { echoLevel = echo; }

LogListener::LogListener(std::function<void(const LogEntry&)> hear) : hear_(std::move(hear)) {
  Listeners().push_back(this);
}

LogListener::~LogListener() { std::erase(Listeners(), this); }

}  // namespace karvoss
