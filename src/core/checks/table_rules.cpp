/*
 * Resolves the references that a table row makes, to a text, a reward kind, a mission or a car,
 * and passes the answer to Require. A failure is logged there and the caller goes on, since these
 * methods return nothing.
 */
#include "core/checks/table_rules.h"

#include "core/config/tasks_relations.h"
#include "core/remote/game_configuration.h"
#include "platform/text/languages.h"

namespace karvoss {

void TableRules::RequireText(const std::string& key) const {
  Require(Languages::Has(key), "there is no text \"{}\"", key);
}

// A missing catalogue or campaign is reported once, as itself.
void TableRules::RequireRewardKind(const std::string& kind) const {
  const auto catalogue = ConfigLoader::TypeReward();
  Require(!catalogue || catalogue->FindReward(kind), "\"{}\" is no kind of reward in CNFRewardType", kind);
}

void TableRules::RequireCampaignMission(int id) const {
  const auto campaign = ConfigLoader::TaskRelations();
  Require(!campaign || campaign->Task(id), "the campaign has no mission {}", id);
}

void TableRules::RequireCar(int index) const {
  // Indexes count from 0, so kCars itself is already out of range.
  Require(index >= 0 && index < GameConfiguration::kCars, "there is no car {}", index);
}

}  // namespace karvoss
