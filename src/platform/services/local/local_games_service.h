/*
 * Declares the games service that runs without a network. Progress and scores pass through Raise
 * into one map, which is read from the file on construction and written back after changes. A
 * sign-in is needed before anything is recorded, but not for reading bests or opening the screens.
 */
#pragma once

#include <map>

#include "platform/json/json.h"
#include "platform/services/games_service.h"

namespace karvoss {

// One local player, whose achievements and best scores are kept in the profile's "games.json". What there is
// to achieve is content: "Services/Games".
class LocalGamesService : public GamesService {
 public:
  LocalGamesService();
  // Writes what a queued save has not yet reached.
  ~LocalGamesService() override { SaveIfChanged(); }

  void SignIn(std::function<void(bool)> done) override;
  // Takes effect at once and keeps the bests; raises are ignored until the next sign-in.
  void SignOut() override { signedIn_ = false; }
  bool IsSignedIn() const override { return signedIn_; }
  PlayerAccount LocalUser() const override;

  void LoadAchievements(std::function<void()> done) override;
  void IncrementTo(const std::string& achievement, int steps) override;
  void Unlock(const std::string& achievement) override;

  void ReportScore(const std::string& board, int64_t value) override;
  void LoadScores(const std::string& board, ScoreRange range, int rows,
                  std::function<void(const std::vector<ScoreRow>&)> done) override;
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(const std::vector<PlayerAccount>&)> done) override;

  void ShowAchievements() override;
  void ShowLeaderboards(const std::string& board) override;

 private:
  // Empty when nothing is on record, which differs from a best of 0.
  std::optional<int64_t> Best(const std::string& id) const;
  void Raise(const std::string& id, int64_t value);
  void SaveIfChanged();

  std::filesystem::path file_;
  // Both kinds share the keys, so an achievement and a board must not have the same identifier.
  std::map<std::string, int64_t> bests_;  // By achievement or board.
  // True from the first raise until the save begins, and so also the sign that a save is already
  // queued.
  bool changed_ = false;
  bool signedIn_ = false;
};

}  // namespace karvoss
