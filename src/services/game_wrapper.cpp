// Sign-in, achievements and leaderboards. The cloud copy is in games/cloud_save.cpp.

#include "services/game_wrapper.h"

#include "core/save/progress_game.h"
#include "platform/resources/content_checks.h"
#include "platform/services/games_service.h"
#include "platform/services/local/games_catalogue.h"
#include "platform/services/services.h"
#include "platform/storage/settings.h"

namespace karvoss {
namespace {

using enum GameWrapper::AchievementType;

// The number of rows asked for from the top of the survive leaderboard.
constexpr int kTopRows = 20;

// Value is both the number of steps at which an achievement is unlocked and the number the
// catalogue must list for its Id, so the two have to change together. Lookups by name or type take
// the first match, so neither may occur twice.
constexpr GameWrapper::Achievement kAchievements[] = {
    {JUNIORMECHANIC, "JuniorMechanic", "award.juniorMechanic", 5},
    {TRAINEEMECHANIC, "TraineeMechanic", "award.traineeMechanic", 15},
    {SENIORMECHANIC, "SeniorMechanic", "award.seniorMechanic", 35},
    {ROADROLLER, "RoadRoller", "award.roadRoller", 10},
    {ROCKETEER, "Rocketeer", "award.rocketeer", 100},
    {HUNTER, "Hunter", "award.hunter", 1000},
    {CHAMPION, "Champion", "award.champion", 1},
    {MAGNAT, "Magnat", "award.magnat", 10000},
    {DEFEND1, "Defend1", "award.defend1", 5},
    {DEFEND2, "Defend2", "award.defend2", 10},
    {DEFEND3, "Defend3", "award.defend3", 20},
    {STRONGMAN, "Strongman", "award.strongman", 1},
    {FIREMAN, "Fireman", "award.fireman", 1},
    {UNSTOPPABLE, "Unstoppable", "award.unstoppable", 1},
    {DECUMAN, "Decuman", "award.decuman", 1},
    {JUGGERNAUT, "Juggernaut", "award.juggernaut", 1},
};

bool isInited = false;
// AchievementUpdate sends nothing until this is set, which happens when the load begun after a
// sign-in reports back.
bool isAchievementsLoaded = false;
KV_RESETS(isInited, isAchievementsLoaded);

GamesService& Service() { return Services::Get<GamesService>(); }

// Keeps the save, the settings and the listeners in step. The stored value decides whether Init
// signs in on the next run: after a failed sign-in or a sign-out it is 0, and Init then leaves the
// player signed out.
void RememberSignIn(bool signedIn) {
  ProgressCokies::progressGame().isNotLoginedUser = !signedIn;
  Settings::SetInt(GameWrapper::GP_CONNENTED, signedIn);
  GameWrapper::onPlayerStateChanged(signedIn);
}

// A score that comes while the player is signed out is dropped, not kept for later.
void LeaderBoardSubmit(int value, const char* board) {
  if (GameWrapper::isLoggedIn()) Service().ReportScore(board, value);
}

// Starts a sign-in when there is none, but does not wait for its result before returning the
// service.
GamesService& SigningIn() {
  if (!GameWrapper::isLoggedIn()) GameWrapper::Connect();
  return Service();
}

bool IsRowOf(const PlayerAccount& player, const ScoreRow& row) {
  return player.id.find(row.userId) != std::string::npos;
}

GameWrapper::ScoreObject Named(const ScoreRow& row, std::string name) {
  return {std::move(name), TruncateToInt(static_cast<double>(row.value)), row.rank, row.userId};
}

void TakeTopRows(const std::vector<ScoreRow>& rows) {
  GameWrapper::listOfPlayers.clear();
  std::vector<std::string> ids;
  for (const ScoreRow& row : rows) ids.push_back(row.userId);
  // The rows are captured by copy because the names arrive in a callback, which may run after the
  // caller's rows are gone.
  Service().LoadUsers(ids, [rows](const std::vector<PlayerAccount>& players) {
    // Two loads may be under way at once, as when the hub starts right after the sign-in.
    GameWrapper::listOfPlayers.clear();
    for (const ScoreRow& row : rows) {
      const auto player =
          std::ranges::find_if(players, [&](const PlayerAccount& one) { return IsRowOf(one, row); });
      // A row whose account was not returned stays in the list with an empty name, so no rank goes
      // missing.
      GameWrapper::listOfPlayers.push_back(Named(row, player == players.end() ? "" : player->name));
    }
    std::ranges::stable_sort(GameWrapper::listOfPlayers, {}, &GameWrapper::ScoreObject::rank);
  });
}

// With no rows, or a first row that is not the player's, the earlier score stays in place.
void TakePlayerRow(const std::vector<ScoreRow>& rows) {
  const PlayerAccount player = Service().LocalUser();
  if (!rows.empty() && rows.front().userId.find(player.id) != std::string::npos) {
    GameWrapper::playerScore = Named(rows.front(), player.name);
  }
}

void CheckCatalogue() {
  const GamesCatalogue& catalogue = GamesCatalogue::Instance();
  for (const GameWrapper::Achievement& achievement : kAchievements) {
    if (catalogue.StepsOf(achievement.Id) != achievement.Value) {
      // The loop goes on after an error, so one check reports every row that differs.
      Log::Error("{}: {} must be listed with {} steps", GamesCatalogue::kPath, achievement.Id,
                 achievement.Value);
    }
  }
}

KV_CONTENT_CHECK(&CheckCatalogue);

}  // namespace

bool GameWrapper::IsInited() { return isInited; }
bool GameWrapper::isLoggedIn() { return Service().IsSignedIn(); }

void GameWrapper::Init() {
  // Connect and Disconnect set this flag too, so an Init that follows either of them does nothing
  // and cannot undo the player's choice.
  if (std::exchange(isInited, true)) return;
  if (Settings::GetInt(GP_CONNENTED, 1) > 0) Connect();
}

void GameWrapper::Connect() {
  isInited = true;
  Service().SignIn([](bool signedIn) {
    RememberSignIn(signedIn);
    if (!signedIn) return;
    // The achievements and the scores are loaded only after a successful sign-in, and neither load
    // waits for the other.
    Service().LoadAchievements([] { isAchievementsLoaded = true; });
    UpdateScores();
  });
}

void GameWrapper::Disconnect() {
  isInited = true;
  Service().SignOut();
  RememberSignIn(false);
}

std::span<const GameWrapper::Achievement> GameWrapper::achievements() { return kAchievements; }

// An unknown name throws, whereas AchievementUpdate passes over an unknown type in silence.
void GameWrapper::CheckAchievementForCompletion(std::string_view name, int currentCount) {
  const auto row = std::ranges::find(kAchievements, name, &Achievement::Name);
  if (row == std::end(kAchievements)) throw Failure("No such achievement ->> {}", name);
  AchievementUpdate(row->Type, currentCount);
}

// The value is the total reached so far, not an increase. For RoadRoller, with 10 steps, a total
// of 7 is sent as 7, while 12 is sent as 10 and also unlocks it. Totals that come before the
// sign-in or the load are dropped, so callers must send the total again later.
void GameWrapper::AchievementUpdate(AchievementType type, int currentValue) {
  const auto row = std::ranges::find(kAchievements, type, &Achievement::Type);
  if (!isAchievementsLoaded || !isLoggedIn() || row == std::end(kAchievements)) return;
  const std::string id(row->Id);
  Service().IncrementTo(id, std::min(currentValue, row->Value));
  if (currentValue >= row->Value) Service().Unlock(id);
}

void GameWrapper::LeaderboardHighscoreSubmit(int value) { LeaderBoardSubmit(value, LEADERBOARD_HIGHSCORE); }
void GameWrapper::LeaderboardKillsSubmit(int value) { LeaderBoardSubmit(value, LEADERBOARD_KILLS); }
void GameWrapper::LeaderboardSurviveSubmit(int value) { LeaderBoardSubmit(value, LEADERBOARD_SURVIVE); }

// Both loads read the survive leaderboard: one fills listOfPlayers, the other playerScore. They
// finish independently, so one may be new while the other is still old.
void GameWrapper::UpdateScores() {
  if (!isInited || !isLoggedIn()) return;
  Service().LoadScores(LEADERBOARD_SURVIVE, ScoreRange::Top, kTopRows, &TakeTopRows);
  Service().LoadScores(LEADERBOARD_SURVIVE, ScoreRange::AroundPlayer, 1, &TakePlayerRow);
}

void GameWrapper::AchievementsShow() { SigningIn().ShowAchievements(); }
void GameWrapper::LeaderboardUIShow() { SigningIn().ShowLeaderboards(""); }
void GameWrapper::LeaderboardHighscoresShow() { SigningIn().ShowLeaderboards(LEADERBOARD_HIGHSCORE); }
void GameWrapper::LeaderboardKillsShow() { SigningIn().ShowLeaderboards(LEADERBOARD_KILLS); }
void GameWrapper::LeaderboardSurviveShow() { SigningIn().ShowLeaderboards(LEADERBOARD_SURVIVE); }

}  // namespace karvoss
