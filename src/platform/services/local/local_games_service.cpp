/*
 * Plays the part of an online games service for a single player. Achievement steps and board
 * scores share one map from identifier to best value, and all of them enter it through Raise,
 * which lets values only grow. Answers go through Services::Reply instead of being given inside
 * the call, and saving is put off the same way. The two screens are filled from the catalogue,
 * joined with the bests.
 */
#include "platform/services/local/local_games_service.h"

#include "platform/services/local/games_catalogue.h"
#include "platform/services/local/service_screen.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/text/languages.h"

namespace karvoss {
namespace {

constexpr const char* kPlayerId = "local";
const CodeText kPlayerName{"services.player"};

// Seconds become minutes and seconds: 125 gives "2:05", and 3725 gives "62:05", as there are no
// hours. A board without a score shows a dash.
std::string ScoreText(const GamesCatalogue::Board& board, std::optional<int64_t> best) {
  if (!best) return "-";
  return board.seconds ? fmt::format("{}:{:02}", *best / 60, *best % 60) : std::to_string(*best);
}

}  // namespace

LocalGamesService::LocalGamesService() : file_(Profile::File("games.json")) {
  try {
    // A missing file reads as an empty object, so a first run starts without bests and without a
    // warning.
    const Json stored = Json::Parse(ReadWholeFile(file_).value_or("{}"));
    for (const auto& [id, value] : stored.Members()) bests_[id] = value.AsInt64();
  } catch (const Failure& failure) {
    Log::Warning("{} is damaged and has been set aside: {}", file_.string(), failure.what());
    std::error_code ignored;
    // Moved away so that the next save does not overwrite the damaged file. A failed move is
    // ignored.
    std::filesystem::rename(file_, Profile::File("games.damaged"), ignored);
  }
}

std::optional<int64_t> LocalGamesService::Best(const std::string& id) const {
  const auto found = bests_.find(id);
  return found == bests_.end() ? std::nullopt : std::optional(found->second);
}

// The end of a mission raises several at once; they share one write.
void LocalGamesService::Raise(const std::string& id, int64_t value) {
  // An empty optional is less than any value, so the first value for an identifier is stored even
  // when it is 0. After a 5, another 5 or a 3 changes nothing.
  if (!signedIn_ || Best(id) >= value) return;
  bests_[id] = value;
  // Only the raise that turns the flag on asks for a save; later ones find it set and join that
  // save.
  if (!std::exchange(changed_, true)) Services::Reply([this] { SaveIfChanged(); });
}

void LocalGamesService::SaveIfChanged() {
  // The queued reply and the destructor both come here, and whichever is second finds nothing left
  // to write.
  if (!std::exchange(changed_, false)) return;
  Json stored = Json::Object{};
  for (const auto& [id, value] : bests_) stored.Set(id, value);
  try {
    WriteFileAtomically(file_, stored.Dump(2));
  } catch (const Failure& failure) {
    Log::Error("{}", failure.what());
  }
}

void LocalGamesService::SignIn(std::function<void(bool)> done) {
  Services::Reply([this, done] {
    // Set only when the reply runs, so progress raised between the call and the answer is still
    // dropped.
    signedIn_ = true;
    done(true);
  });
}

PlayerAccount LocalGamesService::LocalUser() const { return {kPlayerId, Languages::Text(kPlayerName)}; }
void LocalGamesService::LoadAchievements(std::function<void()> done) { Services::Reply(std::move(done)); }

void LocalGamesService::IncrementTo(const std::string& achievement, int steps) {
  // Capped at the goal: 15 steps towards a goal of 10 are stored as 10. For an unknown achievement
  // the cap is 0.
  Raise(achievement, std::min(steps, GamesCatalogue::Instance().StepsOf(achievement)));
}

void LocalGamesService::Unlock(const std::string& achievement) {
  Raise(achievement, GamesCatalogue::Instance().StepsOf(achievement));
}
void LocalGamesService::ReportScore(const std::string& board, int64_t value) { Raise(board, value); }

void LocalGamesService::LoadScores(const std::string& board, ScoreRange, int,
                                   std::function<void(const std::vector<ScoreRow>&)> done) {
  std::vector<ScoreRow> rows;
  // There is at most one row, always of rank 1, so the range and the number of rows play no part.
  // It is read now, and the reply delivers this value even if the best rises in between.
  if (const auto best = Best(board)) rows.push_back({kPlayerId, *best, 1});
  Services::Reply([=] { done(rows); });
}

void LocalGamesService::LoadUsers(const std::vector<std::string>& ids,
                                  std::function<void(const std::vector<PlayerAccount>&)> done) {
  std::vector<PlayerAccount> users;
  // Other identifiers get no entry, so the answer may be shorter than the request.
  if (std::ranges::count(ids, kPlayerId) > 0) users.push_back(LocalUser());
  Services::Reply([=] { done(users); });
}

void LocalGamesService::ShowAchievements() {
  Json::Array rows;
  int unlocked = 0;
  for (const GamesCatalogue::Achievement& achievement : GamesCatalogue::Instance().achievements) {
    const int64_t steps = Best(achievement.id).value_or(0);
    // Compared with the catalogue's present goal, so changing a goal there also changes what
    // counts as done.
    const bool done = steps >= achievement.steps;
    unlocked += done;
    rows.push_back(Json::Object{{"id", achievement.id},
                                {"picture", achievement.picture},
                                {"steps", steps},
                                {"goal", achievement.steps},
                                {"done", done}});
  }
  ServiceScreen::Open("Services/Achievements",
                      Json::Object{{"rows", rows}, {"tally", fmt::format("{} / {}", unlocked, rows.size())}});
}

void LocalGamesService::ShowLeaderboards(const std::string& board) {
  Json::Array rows;
  for (const GamesCatalogue::Board& each : GamesCatalogue::Instance().boards) {
    // A name that the catalogue does not have leaves the screen without rows.
    if (!board.empty() && each.id != board) continue;
    rows.push_back(
        Json::Object{{"id", each.id}, {"picture", each.picture}, {"best", ScoreText(each, Best(each.id))}});
  }
  ServiceScreen::Open("Services/Leaderboards",
                      Json::Object{{"rows", rows}, {"count", static_cast<int>(rows.size())}});
}

}  // namespace karvoss
