#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace karvoss {

struct PlayerAccount {
  std::string id;
  std::string name;
};

struct ScoreRow {
  std::string userId;
  int64_t value = 0;
  int rank = 0;
};

enum class ScoreRange { Top, AroundPlayer };

// Sign-in, achievements and leaderboards.
class GamesService {
 public:
  virtual ~GamesService() = default;

  virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual PlayerAccount LocalUser() const = 0;

  virtual void LoadAchievements(std::function<void()> done) = 0;
  // Raises the progress to that many steps in all. Progress never falls.
  virtual void IncrementTo(const std::string& achievement, int steps) = 0;
  virtual void Unlock(const std::string& achievement) = 0;

  virtual void ReportScore(const std::string& board, int64_t value) = 0;
  virtual void LoadScores(const std::string& board, ScoreRange range, int rows,
                          std::function<void(const std::vector<ScoreRow>&)> done) = 0;
  virtual void LoadUsers(const std::vector<std::string>& ids,
                         std::function<void(const std::vector<PlayerAccount>&)> done) = 0;

  // The service's own screens. They may be asked for before a sign-in has answered.
  virtual void ShowAchievements() = 0;
  // All boards, when none is named.
  virtual void ShowLeaderboards(const std::string& board) = 0;
};

}  // namespace karvoss
