/*
 * Registers a command that passes the file named by its one required argument to a Script and runs
 * it.
 */
#include "tool/play/script.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

std::string file;

void Play() { Script().RunFile(file); }

KV_TOOL_COMMAND({.name = "play",
                 .help = "Play a script against the real game; see docs/playthroughs.md",
                 .options = {{"SCRIPT", &file, "The script's file, or - for standard input"}},
                 .run = &Play});

}  // namespace
}  // namespace karvoss
