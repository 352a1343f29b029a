/*
 * Copies the save's live records into a snapshot for the cloud, and writes such a snapshot back
 * over them. Both directions walk the same list of pairs, so a record added to that list is both
 * saved and restored.
 */
#include "services/games/cloud_progress.h"

namespace karvoss {
namespace {

// Visits each of the copy's records together with the save's.
template <class Copy, class Visitor>
void ForEachRecord(Copy& copy, Visitor visit) {
  visit(copy.game, ProgressCokies::progressGame());
  visit(copy.shop, ProgressCokies::shop());
  visit(copy.achs, ProgressCokies::achivs());
  visit(copy.levels, ProgressCokies::levels());
  visit(copy.levelsGamePlus, ProgressCokies::levelNGPlus());
  visit(copy.bossCarEvent, ProgressCokies::levelBossCar());
  visit(copy.zovorevad, ProgressCokies::zovorevad());
  visit(copy.hallowenGame, ProgressCokies::HalloweenEvent());
  visit(copy.mines, ProgressCokies::Mines());
}

}  // namespace

GameWrapper::CloudProgress GameWrapper::CloudProgress::FromProgress() {
  CloudProgress copy;
  ForEachRecord(copy,
                []<class Record>(auto& kept, const Record& live) { kept = std::make_shared<Record>(live); });
  return copy;
}

void GameWrapper::CloudProgress::ReplaceProgress() const {
  // A record missing from the copy resets the live one to its defaults instead of leaving local
  // progress in place.
  ForEachRecord(*this, []<class Record>(const auto& kept, Record& live) { live = kept ? *kept : Record{}; });
}

}  // namespace karvoss
