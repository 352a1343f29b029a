#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace karvoss {

// The table `settings(key, value)` of an SQLite file, held in memory and written back in transactions. The
// game reaches the profile's store through Settings.
class SettingsStore {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  // Why the last write failed, in the terms that a player can act on.
  enum class Problem { None, ReadOnly, DiskFull, Other };

  // FILE.good, the copy made after the last successful write, takes the place of a file that is missing or
  // damaged; a damaged one is kept as FILE.damaged-N. With neither readable the store starts empty. Throws a
  // Failure when the file cannot be used for any other reason, and then has changed nothing but the copies.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();

  const Values& All() const { return values_; }
  void Set(std::string_view key, std::string value);
  void Remove(std::string_view key);

  // Writes all pending changes or none. A failure is logged, and the changes stay pending.
  bool Flush();
  Problem LastProblem() const { return problem_; }

  // The value that the good copy holds under the key; nothing when it lacks the key or cannot be read.
  std::optional<std::string> FromGoodCopy(std::string_view key) const;
  // Keeps the file as it is on the disk now beside the others as FILE.damaged-N, once for this store, before
  // a write replaces what could not be read. Returns the copy's name, or nothing when it cannot be made.
  std::optional<std::filesystem::path> KeepDamagedCopy();
  // True once, when asked first after the file and its good copy were both found unreadable, so that what
  // they held is lost: for whoever tells the player.
  bool ReportFreshStart() { return std::exchange(unreportedFreshStart_, false); }

 private:
  class Database;

  void Load();
  void RestoreGoodCopy();
  void SetDamagedFileAside(std::string_view reason);
  std::filesystem::path CopyAside(const std::filesystem::path& damaged) const;
  void WritePending();
  void RenewGoodCopy();
  std::filesystem::path Beside(std::string_view suffix) const;

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  Values values_;
  std::set<std::string> pending_;
  bool triedGoodCopy_ = false;
  bool startedAfresh_ = false;
  bool unreportedFreshStart_ = false;
  std::optional<std::filesystem::path> damagedCopy_;
  Problem problem_ = Problem::None;
};

}  // namespace karvoss
