#include "platform/resources/content_checks.h"
#include "platform/resources/resources.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

void Check() {
  ContentChecks::Run();
  fmt::print("Checked {} files.\n", Resources::List("", "").size());
}

KV_TOOL_COMMAND({.name = "check",
                 .help = "Load all content and report everything that is broken",
                 .run = &Check});

}  // namespace
}  // namespace karvoss
