#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace karvoss {

// The table `settings(key, value)` of an SQLite file, held in memory and written back in transactions. The
// game reaches the profile's store through Settings.
class SettingsStore {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  // A damaged file is set aside as FILE.damaged-N, and FILE.good, the copy made after the last successful
  // write, takes its place. Throws a Failure when the file cannot be used for any other reason.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();

  const Values& All() const { return values_; }
  void Set(std::string_view key, std::string value);
  void Remove(std::string_view key);

  // Writes all pending changes or none. A failure is logged, and the changes stay pending.
  bool Flush();

 private:
  class Database;

  void Load();
  void SetDamagedFileAside(std::string_view reason);
  void WritePending();
  void RenewGoodCopy();
  std::filesystem::path Beside(std::string_view suffix) const;

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  Values values_;
  std::set<std::string> pending_;
  bool triedGoodCopy_ = false;
  bool failing_ = false;
};

}  // namespace karvoss
