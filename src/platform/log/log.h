#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace karvoss {

// What the engine and the game throw. Thrown from a hook, a click or a routine, it is logged and the
// frame goes on.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogEntry {
  LogKind kind = LogKind::Log;
  std::string message;
  std::string where;  // The object or file that was being worked on; may be empty.

  // Tests and playthroughs fail on these, unless they expect them.
  bool IsError() const { return kind != LogKind::Log && kind != LogKind::Warning; }
  std::string Text() const { return where.empty() ? message : where + ": " + message; }
};

// For the main thread only.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Log, fmt::format(format, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Warning, fmt::format(format, std::forward<Args>(args)...)});
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Error, fmt::format(format, std::forward<Args>(args)...)});
  }
  static void Write(const LogEntry& entry);

  // How much reaches the standard error stream. Listeners hear everything.
  enum class Echo { Nothing, Errors, Warnings, Everything };
  static void SetEcho(Echo echo);
};

// Hears every log entry for as long as it exists.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogEntry&)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  std::function<void(const LogEntry&)> hear_;
};

}  // namespace karvoss
