/*
 * Listens to the log between OnEnable and OnDisable, stores each entry and raises the event for
 * its kind. A single table links every kind to its name and event.
 */
#include "devtools/debug/log_handler.h"

#include <array>

namespace karvoss::Norvane::DebugModule {
namespace {

// The event is a pointer to a member, so one constant table serves all handlers; Handle applies it
// to its own object.
struct Channel {
  std::string_view name;
  LogHandler::OnLogReceive LogHandler::* event;
};

// In the order of LogKind.
constexpr std::array<Channel, 5> kChannels{{{"Error", &LogHandler::OnError},
                                            {"Assert", &LogHandler::OnAssert},
                                            {"Warning", &LogHandler::OnWarning},
                                            {"Log", &LogHandler::OnLog},
                                            {"Exception", &LogHandler::OnException}}};

// The kind's number is the index, and at() throws for a kind beyond the table.
const Channel& ChannelOf(LogKind kind) { return kChannels.at(static_cast<size_t>(kind)); }

}  // namespace

KV_REGISTER(LogHandler);

std::string_view LogHandler::NameOf(LogKind kind) { return ChannelOf(kind).name; }

std::vector<LogEntry> LogHandler::GetAllLogs(LogKind logType) const {
  std::vector<LogEntry> logs = allLogs;
  std::erase_if(logs, [logType](const LogEntry& entry) { return entry.kind != logType; });
  return logs;
}

void LogHandler::OnEnable() {
  listener_.emplace([this](const LogEntry& entry) { Handle(entry); });
}

void LogHandler::Handle(const LogEntry& entry) {
  // Stored before the event is raised, so a subscriber that calls GetAllLogs finds the new entry
  // there.
  allLogs.push_back(entry);
  (this->*ChannelOf(entry.kind).event)(entry);
}

}  // namespace karvoss::Norvane::DebugModule
