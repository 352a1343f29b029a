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

  // Why the last write failed, in the terms that a player can act on. InTheWay: something that is not a file
  // stands at the journal's name.
  enum class Problem { None, FolderReadOnly, FileReadOnly, InUse, DiskFull, InTheWay, Other };
  // What opening the file took.
  enum class Repair { None, TakenFromGoodCopy, MendedFromGoodCopy, StartedAfresh, StartedAfreshWithoutCopy };

  // FILE.good, the copy made after the last successful write, takes the place of a file that is missing or
  // damaged; a damaged one is kept as FILE.damaged-N, the last three of them. With neither readable the store
  // starts empty. Throws a Failure when the file cannot be used for any other reason, such as a folder at its
  // name or its journal's, and then has changed nothing but the copies. FILE.stale is there from before a
  // write until its good copy is made, so that a copy that a failure or a kill left older than the file is
  // known to be.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();

  const Values& All() const { return values_; }
  void Set(std::string_view key, std::string value);
  void Remove(std::string_view key);

  // Writes all pending changes or none. A failure is logged, and the changes stay pending.
  bool Flush();
  Problem LastProblem() const { return problem_; }
  // Whether the last write that succeeded could not renew the good copy.
  bool GoodCopyFailed() const { return goodCopyFailed_; }

  // The value that the good copy holds under the key; nothing when it lacks the key or cannot be read.
  std::optional<std::string> FromGoodCopy(std::string_view key) const;
  // Keeps the file as it is on the disk now beside the others as FILE.damaged-N, once for this store, before
  // a write replaces what could not be read. Returns the copy's name, or nothing when it cannot be made.
  std::optional<std::filesystem::path> KeepDamagedCopy();
  // What opening took, once, for whoever tells the player; None when asked again. StartedAfresh: the file and
  // its good copy were both unreadable, so that what they held is lost; StartedAfreshWithoutCopy: the file
  // was, and there was no copy to mend it from. A repair is noted in the file that it made, and told again by
  // every store that opens the file until the first write after this answer.
  Repair ReportRepair();
  // Whether the good copy was older than the file when the store opened, so that what was taken from it may
  // lack the last writes.
  bool GoodCopyWasBehind() const { return goodCopyWasBehind_; }

 private:
  class Database;

  void MakeFile();
  void Load();
  void TakeRepairNote();
  void RestoreGoodCopy(Repair repair);
  static std::string NewFile(Repair repair);
  static std::string WithRepairNoted(const std::string& bytes, Repair repair);
  void SetDamagedFileAside(std::string_view reason);
  std::filesystem::path CopyAside(const std::filesystem::path& damaged) const;
  std::map<int, std::filesystem::path> DamagedCopies() const;
  std::map<int, std::filesystem::path> Renumbered(const std::map<int, std::filesystem::path>& copies) const;
  void RemoveDrafts() const;
  void ClearJournalsName() const;
  std::filesystem::path Folder() const;
  void WritePending();
  void RenewGoodCopy();
  void MarkGoodCopyBehind();
  std::filesystem::path Beside(std::string_view suffix) const;

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  Values values_;
  std::set<std::string> pending_;
  bool triedGoodCopy_ = false;
  Repair unreportedRepair_ = Repair::None;
  bool goodCopyWasBehind_ = false;
  bool goodCopyBehind_ = false;
  bool goodCopyFailed_ = false;
  bool markFailed_ = false;
  std::optional<std::filesystem::path> damagedCopy_;
  Problem problem_ = Problem::None;
};

}  // namespace karvoss
