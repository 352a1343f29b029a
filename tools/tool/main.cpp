/*
 * Turns the command line into one run of one command. Commands enter a shared map through
 * ToolCommand::Add, and main makes a subcommand of each, with its own options and the shared ones.
 * Run then prepares log, content, save, clock, chance and screen, calls the command and closes
 * everything. The exit code is 1 if unexpected errors were logged.
 */
#include <CLI/CLI.hpp>

#include "platform/app/application.h"
#include "platform/app/window.h"
#include "platform/log/log.h"
#include "platform/maths/random.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/storage/profile.h"
#include "platform/text/languages.h"
#include "platform/time/clock.h"
#include "tool/play/playthrough.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

// A static inside a function is built at its first use, so commands can be added from the static
// initialisers of other source files in whatever order these run.
std::map<std::string, ToolCommand>& Commands() {
  static std::map<std::string, ToolCommand> commands;
  return commands;
}

// The clock and the seed have fixed defaults, so that two plain runs start alike.
struct SharedOptions {
  std::string profile;
  std::vector<std::filesystem::path> overlays;
  std::string now = "2026-03-10T12:00:00";
  std::string size = "1280x720";
  int seed = 1;
  bool verbose = false;
};

// The parser keeps references to these fields, so options must outlive the parsing.
void AddSharedOptions(CLI::App& app, SharedOptions& options) {
  app.add_option("--profile", options.profile,
                 "Keep the save in this folder (default: an empty, temporary one)");
  // Takes one folder each time it is given. Without that limit, a vector option would also swallow
  // the positional arguments after it.
  app.add_option("--data", options.overlays, "Lay this folder over the content")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  app.add_option("--now", options.now, "What the clock shows at the start, in UTC")->capture_default_str();
  app.add_option("--seed", options.seed, "Seeds all chance")->capture_default_str();
  app.add_option("--size", options.size, "The screen's size")->capture_default_str();
  app.add_flag("--verbose", options.verbose, "Print the whole log, and each line of a script");
}

void AddOption(CLI::App& app, const ToolCommand::Option& option) {
  if (const auto* flag = std::get_if<bool*>(&option.value))
    return void(app.add_flag(option.name, **flag, option.help));
  // The variable's value at this point is its default, and parsing writes into the same variable.
  // A name without a leading dash is positional and required: SCRIPT must be given, --minutes need
  // not.
  std::visit(
      [&](auto* value) {
        app.add_option(option.name, *value, option.help)->required(!option.name.starts_with('-'));
      },
      option.value);
}

void Prepare(const SharedOptions& options) {
  Log::SetEcho(options.verbose ? Log::Echo::Everything : Log::Echo::Warnings);
  std::vector<std::filesystem::path> folders = Resources::PackagedFolders();
  // Overlays are mounted after the packaged folders, in the order given.
  std::ranges::copy(options.overlays, std::back_inserter(folders));
  Resources::Mount(folders);
  options.profile.empty() ? Profile::OpenTemporary() : Profile::Open(options.profile);
  Languages::SetDeviceCulture("en-US");
  Clock::Simulate(DateTime::Parse(options.now));
  Random::Seed(options.seed);
  WindowOptions window;
  window.SetSize(options.size);
  Screen::SetSize(window.width, window.height);
}

int Run(const ToolCommand& command, const SharedOptions& options) {
  // Comes before Prepare, so that errors in the setup count as well.
  Playthrough::WatchLog();
  Guarded(nullptr, [&] {
    Prepare(options);
    command.run();
  });
  Application::ShutDown();
  Graphics::Close();
  Profile::Close();
  // Counted after the closing calls, so that errors logged during shutdown also fail the command.
  const size_t errors = Playthrough::UnexpectedErrors().size();
  if (errors > 0)
    fmt::print(stderr, "{} failed with {} error{}\n", command.name, errors, errors == 1 ? "" : "s");
  return errors > 0 ? 1 : 0;
}

}  // namespace

// Returns false for a name already taken and keeps the command that was added first.
bool ToolCommand::Add(ToolCommand command) { return Commands().emplace(command.name, command).second; }

}  // namespace karvoss

int main(int argc, char** argv) try {
  using namespace karvoss;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // Keeps reports in step with the log.
  CLI::App commandLine("Checks, draws and plays Karvoss without a window.", "karvoss-tool");
  commandLine.require_subcommand(1);
  SharedOptions options;
  for (const auto& [name, command] : Commands()) {
    CLI::App& app = *commandLine.add_subcommand(name, command.help);
    for (const ToolCommand::Option& option : command.options) AddOption(app, option);
    AddSharedOptions(app, options);
  }
  CLI11_PARSE(commandLine, argc, argv);
  // One subcommand is certain here, since require_subcommand(1) makes parsing fail otherwise.
  return Run(Commands().at(commandLine.get_subcommands().front()->get_name()), options);
} catch (const std::exception& error) {
  fmt::print(stderr, "karvoss-tool: {}\n", error.what());
  return 1;
}
