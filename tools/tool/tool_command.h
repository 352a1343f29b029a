#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/state/process_state.h"

namespace karvoss {

// One subcommand of karvoss-tool. It runs with the content mounted, a profile open and the clock simulated,
// as the options that all subcommands share ask for.
struct ToolCommand {
  struct Option {
    std::string name;  // "--like-this", or "NAME" for a required argument.
    std::variant<bool*, int*, double*, std::string*, std::vector<std::string>*> value;
    std::string help;
  };

  std::string name;
  std::string help;
  std::vector<Option> options;
  // It fails by throwing, or by logging an error.
  std::function<void()> run;

  static bool Add(ToolCommand command);
};

}  // namespace karvoss

#define KV_TOOL_COMMAND(...)                                           \
  [[maybe_unused]] static const bool KV_JOIN(kToolCommand, __LINE__) = \
      ::karvoss::ToolCommand::Add(__VA_ARGS__)
