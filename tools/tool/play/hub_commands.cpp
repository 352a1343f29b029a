// Requests that no screen of the hub makes by itself.
#include "hub/unwired/mission_load_multi_tasks.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

KV_SCRIPT_COMMAND("map-blueprint", [](Words& words) { MissionLoadMultiTasks::findBl = words.Text(); });

}  // namespace
}  // namespace karvoss
