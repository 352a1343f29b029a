#include "platform/storage/settings_store.h"

#include <sqlite3.h>

#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;

// The file's content is at fault, as opposed to the disk or the permissions.
struct Damage : Failure {
  using Failure::Failure;
};

using Row = std::vector<std::string>;

}  // namespace

class SettingsStore::Database {
 public:
  explicit Database(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    Require(status);
    // Somebody may be looking at the file with another program.
    constexpr int kLongestWaitMilliseconds = 200;
    sqlite3_busy_timeout(opened, kLongestWaitMilliseconds);
  }

  std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int place = 0;
    for (const std::string_view text : arguments) {
      Require(
          sqlite3_bind_text(statement, ++place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (status != SQLITE_DONE) Require(status);
    return rows;
  }

  // Harmless when the failure has already ended the transaction.
  void RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  static Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
  }

  void Require(int status) const {
    if (status == SQLITE_OK) return;
    const char* reason = sqlite3_errmsg(connection_.get());
    // The statements are fixed, so a plain error means that the table is not what it should be.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR)
      throw Damage("{}", reason);
    throw Failure("{}", reason);
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
  // At most three rounds: the file, its good copy, an empty store.
  for (;;) {
    try {
      Load();
      return;
    } catch (const Damage& damage) {
      SetDamagedFileAside(damage.what());
    } catch (const std::exception& failure) {
      throw Failure("The save {} cannot be opened ({}).", file_.string(), failure.what());
    }
  }
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Load() {
  // Once there is a good copy, a file without the table has been cut short, not left half made.
  const bool established = fs::exists(file_) && fs::exists(Beside(".good"));
  database_ = std::make_unique<Database>(file_);
  const std::string verdict = database_->Run("PRAGMA integrity_check(1)").at(0).at(0);
  if (verdict != "ok") throw Damage("{}", verdict);
  if (!established) database_->Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)");
  for (Row& row : database_->Run("SELECT key, value FROM settings")) values_[row[0]] = std::move(row[1]);
}

void SettingsStore::SetDamagedFileAside(std::string_view reason) {
  database_.reset();
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = Beside(fmt::format(".damaged-{}", number));
  }
  fs::rename(file_, aside);
  // A journal left behind would be played into the replacement.
  if (fs::exists(Beside("-journal"))) fs::rename(Beside("-journal"), aside.string() + "-journal");

  const std::optional<std::string> good = ReadWholeFile(Beside(".good"));
  const bool restorable = good && !triedGoodCopy_;
  triedGoodCopy_ = true;
  if (restorable) WriteFileAtomically(file_, *good);
  Log::Warning("The save is damaged ({}) and was set aside as {}; {}.", reason, aside.string(),
               restorable ? "using the last good copy" : "starting a new one");
}

fs::path SettingsStore::Beside(std::string_view suffix) const { return file_.string().append(suffix); }

void SettingsStore::Set(std::string_view key, std::string value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  pending_.insert(entry->first);
}

void SettingsStore::Remove(std::string_view key) {
  if (values_.erase(std::string(key))) pending_.emplace(key);
}

bool SettingsStore::Flush() {
  if (pending_.empty()) return true;
  try {
    WritePending();
  } catch (const Failure& failure) {
    database_->RollBack();
    // The write is tried again and again; once is enough to tell of it.
    if (!std::exchange(failing_, true)) Log::Error("The game could not be saved: {}", failure.what());
    return false;
  }
  pending_.clear();
  failing_ = false;
  RenewGoodCopy();
  return true;
}

void SettingsStore::WritePending() {
  database_->Run("BEGIN IMMEDIATE");
  for (const std::string& key : pending_) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
      database_->Run("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", {key, entry->second});
    } else {
      database_->Run("DELETE FROM settings WHERE key = ?", {key});
    }
  }
  database_->Run("COMMIT");
}

void SettingsStore::RenewGoodCopy() {
  try {
    if (const std::optional<std::string> bytes = ReadWholeFile(file_))
      WriteFileAtomically(Beside(".good"), *bytes);
  } catch (const Failure& failure) {
    Log::Warning("The game is saved, but its spare copy is not: {}", failure.what());
  }
}

}  // namespace karvoss
