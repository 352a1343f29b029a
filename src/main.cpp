/*
 * Reads the command line, sets up what the game stands on, and runs one window until it closes.
 * The parser fills a single Options, which Play works through in order: content, save, window,
 * sound, then the first scene. Play reports a bad start by throwing, and main turns the exception
 * into a line on stderr, a failure window and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "core/start_game.h"
#include "platform/app/application.h"
#include "platform/app/window.h"
#include "platform/log/log.h"
#include "platform/maths/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/linux_desktop.h"
#include "platform/sound/sound_output.h"
#include "platform/storage/profile.h"

namespace karvoss {
namespace {

struct Options {
  WindowOptions window{.title = "Karvoss", .icon = "karvoss.svg"};
  std::string size = "1280x720";
  std::string profile;
  std::string scene;
};

void Describe(CLI::App& commandLine, Options& options) {
  commandLine.set_version_flag("--version", "Karvoss " + Application::Version());
  commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  commandLine.add_option("--size", options.size, "The window's size")
      ->type_name("WxH")
      ->capture_default_str();
  commandLine
      .add_option("--profile", options.profile, "The folder of the save (default: $XDG_DATA_HOME/karvoss)")
      ->type_name("DIR");
  commandLine.add_option("--scene", options.scene, "For developers: open this scene instead of the game")
      ->type_name("NAME");
}

void Play(Options options) {
  options.window.SetSize(options.size);
  Resources::Mount(Resources::PackagedFolders());
  if (Scenes::Names().empty())
    throw Failure("The game's content is missing from {}.", Resources::PackagedFolders().back().string());
  if (!options.scene.empty() && !Scenes::Exists(options.scene))
    throw Failure("There is no scene \"{}\".", options.scene);
  // An empty --profile means the default folder. The save is opened after both checks above, so a
  // mistyped scene name ends the run before it.
  Profile::Open(options.profile.empty() ? Profile::DefaultFolder() : std::filesystem::path(options.profile));
  Random::Seed(std::random_device{}());

  Window window(options.window);
  SoundOutput::OpenDevice();
  LinuxDesktop::Connect();
  // Both arms of the conditional must have the same type, hence the cast to void.
  options.scene.empty() ? StartGame() : void(Scenes::Load(options.scene));
  window.Run();
  Application::ShutDown();
  SoundOutput::Close();
  Profile::Close();
}

}  // namespace
}  // namespace karvoss

int main(int argc, char** argv) try {
  CLI::App commandLine("Karvoss: drive, shoot and ram your way across the wasteland.", "karvoss");
  karvoss::Options options;
  karvoss::Describe(commandLine, options);
  // The macro returns from main by itself after --help, --version or a bad option, so Play is not
  // reached then.
  CLI11_PARSE(commandLine, argc, argv);
  karvoss::Play(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "karvoss: {}\n", error.what());
  karvoss::ShowFailureWindow("Karvoss cannot run", error.what());
  return 1;
}
