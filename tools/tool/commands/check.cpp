#include "platform/resources/content_checks.h"
#include "platform/resources/resources.h"
#include "platform/scene/component.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

// Registered classes that stay out of the game on purpose, each with its reason. A class derived from one
// that is placed counts as placed, so bases need no entry.
const std::map<std::string, std::string, std::less<>> kUnplacedOnPurpose{
    {"GUIOfferWall", "the stand-in advert network's offer wall is a card with no offers on it"},
    {"MoreGamesButton", "the more-games link, androidMoreGames in Config/CNFLinkSettings, is blank"},
    {"TestScriptCanvas", "two timing probes that nothing calls and whose answers are thrown away"},
};

bool listUnplaced = false;

// The classes that content can name, but that no content names and no code adds, nor any class derived from
// them. Run after all content has been loaded.
std::vector<std::string> UnplacedClasses() {
  std::vector<const ComponentClass*> used = ComponentRegistry::Named();
  std::ranges::copy(ComponentRegistry::AddedInCode(), std::back_inserter(used));
  std::vector<std::string> unplaced;
  for (const ComponentClass* type : ComponentRegistry::All()) {
    const bool isUsed =
        std::ranges::any_of(used, [&](const ComponentClass* user) { return user->IsKindOf(*type); });
    const std::string name = ShortTypeName(*type->type);
    if (isUsed && kUnplacedOnPurpose.contains(name))
      Log::Error("{} is used now: take it off the exceptions", name);
    if (!isUsed && !kUnplacedOnPurpose.contains(name)) unplaced.push_back(name);
  }
  return unplaced;
}

void Check() {
  ContentChecks::Run();
  fmt::print("Checked {} files.\n", Resources::List("", "").size());
  const std::vector<std::string> unplaced = UnplacedClasses();
  for (const std::string& name : unplaced)
    Log::Error("{} is registered, but no content names it and no code adds it", name);
  if (!listUnplaced) return;
  for (const std::string& name : unplaced) fmt::print("  {}\n", name);
  fmt::print("{} registered classes are named by no content and added by no code.\n", unplaced.size());
}

KV_TOOL_COMMAND({.name = "check",
                 .help = "Load all content and report everything that is broken",
                 .options = {{"--unplaced", &listUnplaced,
                              "Also list the registered classes that no content names and no code adds"}},
                 .run = &Check});

}  // namespace
}  // namespace karvoss
