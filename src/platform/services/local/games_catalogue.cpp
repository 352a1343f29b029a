/*
 * Looks the catalogue up through Resources on each call, and falls back to a static empty one, so
 * that callers get a usable reference either way.
 */
#include "platform/services/local/games_catalogue.h"

#include "platform/resources/resources.h"

namespace karvoss {

KV_CONFIG(GamesCatalogue);

const GamesCatalogue& GamesCatalogue::Instance() {
  static const GamesCatalogue kEmpty;
  const auto loaded = Resources::Load<GamesCatalogue>(kPath);
  return loaded ? *loaded : kEmpty;
}

int GamesCatalogue::StepsOf(std::string_view id) const {
  const auto found = std::ranges::find(achievements, id, &Achievement::id);
  return found == achievements.end() ? 0 : found->steps;
}

}  // namespace karvoss
