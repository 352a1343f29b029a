#include "platform/storage/settings_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;

// The file's content is at fault, as opposed to the disk or the permissions.
struct Damage : Failure {
  using Failure::Failure;
};

// A folder, a pipe or a device that somebody put at one of the save's names. The database cannot use it, and
// would wait on a pipe for ever; the player is told where it is, and it is left as it is.
struct InTheWay : Failure {
  using Failure::Failure;
};

using Row = std::vector<std::string>;

std::string DamagedCopyName(int number) { return fmt::format(".damaged-{}", number); }

// The number of a damaged copy as the store writes it, 1 or more without leading zeros; nothing for any other
// name, which is left alone.
std::optional<int> CopyNumber(std::string_view digits) {
  int number = 0;
  const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (status != std::errc() || end != digits.data() + digits.size() || number < 1 || digits.front() == '0')
    return std::nullopt;
  return number;
}

// Enough to go back a few damages, without a copy of the save for every one that there ever was.
constexpr int kKeptDamagedCopies = 3;

// The repair that made the file, kept in it until the first write after whoever tells the player has heard of
// it; that write takes what they were told to the disk in the same transaction.
constexpr std::string_view kUntoldRepairKey = "karvossUntoldRepair";
constexpr const char* kCreateTable = "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT)";
constexpr const char* kPut = "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)";
const std::map<SettingsStore::Repair, std::string_view> kRepairNames = {
    {SettingsStore::Repair::TakenFromGoodCopy, "taken"},
    {SettingsStore::Repair::MendedFromGoodCopy, "mended"},
    {SettingsStore::Repair::StartedAfresh, "afresh"},
    {SettingsStore::Repair::StartedAfreshWithoutCopy, "afresh without a copy"}};

// Through a link, to what the database would open.
void RefuseUnlessAFile(const fs::path& name) {
  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  if (!fs::exists(status) || fs::is_regular_file(status)) return;
  throw InTheWay("{} is {}", name.string(), fs::is_directory(status) ? "a folder, not a file" : "not a file");
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

class SettingsStore::Database {
 public:
  explicit Database(const fs::path& file, bool readOnly = false) : file_(file) {
    sqlite3* opened = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    connection_.reset(opened);
    Require(status);
    // Somebody may be looking at the file with another program.
    constexpr int kLongestWaitMilliseconds = 200;
    sqlite3_busy_timeout(opened, kLongestWaitMilliseconds);
  }

  // In memory, empty or holding the bytes of a file, so that a file can be made whole before it is written.
  static Database InMemory(std::string_view bytes) {
    Database memory(":memory:");
    if (bytes.empty()) return memory;
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) throw Failure("There is no memory for a copy of the save.");
    std::memcpy(copy, bytes.data(), bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    memory.Require(sqlite3_deserialize(memory.connection_.get(), "main", copy, size, size,
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
    return memory;
  }

  // Of the whole database, as a file holds it.
  std::string Bytes() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw Failure("The save cannot be put together in memory.");
    return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size));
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

  // Of the last failure.
  Problem LastProblem() const { return problem_; }

 private:
  static Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
  }

  void Require(int status) {
    if (status == SQLITE_OK) return;
    problem_ = ProblemOf(status);
    // The database calls a file that another program holds "locked", which a player would take for the lock
    // of a second game.
    const std::string reason =
        problem_ == Problem::InUse ? "another program is using the file" : sqlite3_errmsg(connection_.get());
    // The statements are fixed, so a plain error means that the table is not what it should be.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR)
      throw Damage("{}", reason);
    throw Failure("{}", reason);
  }

  Problem ProblemOf(int status) const {
    // Another program has a transaction open on the file, or is waiting for one, beyond the longest wait.
    if (status == SQLITE_BUSY || status == SQLITE_LOCKED) return Problem::InUse;
    // The system's error is only that of this failure when the database went to the disk for it.
    const bool fromDisk = status == SQLITE_IOERR || status == SQLITE_CANTOPEN;
    const int error = fromDisk ? sqlite3_system_errno(connection_.get()) : 0;
    if (status == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG)
      return Problem::DiskFull;
    if (status == SQLITE_READONLY || status == SQLITE_PERM || error == EACCES || error == EPERM ||
        error == EROFS)
      return WhatIsReadOnly();
    return Problem::Other;
  }

  // The folder, where the journal goes, comes first: a writable file is of no use without it. A disk that is
  // read-only as a whole is the folder's problem too.
  Problem WhatIsReadOnly() const {
    const bool fileReadOnly = access(file_.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM);
    return access(FolderOf(file_).c_str(), W_OK) == 0 && fileReadOnly ? Problem::FileReadOnly
                                                                      : Problem::FolderReadOnly;
  }

  fs::path file_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
  Problem problem_ = Problem::None;
};

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
  try {
    RemoveDrafts();
    ClearJournalsName();
    RefuseUnlessAFile(file_);
    goodCopyWasBehind_ = goodCopyBehind_ = fs::exists(Beside(".stale"));
    if (!fs::exists(file_)) MakeFile();
    // At most three rounds: the file, its good copy, an empty store.
    for (;;) {
      try {
        Load();
        return;
      } catch (const Damage& damage) {
        SetDamagedFileAside(damage.what());
      }
    }
  } catch (const InTheWay& inTheWay) {
    throw Failure(
        "The save {} cannot be opened: {}. Remove it, or choose another profile folder with --profile.",
        file_.string(), inTheWay.what());
  } catch (const std::exception& failure) {
    throw Failure("The save {} cannot be opened ({}).", file_.string(), failure.what());
  }
}

SettingsStore::~SettingsStore() = default;

// Whole, so that a file without its table is a damaged one, never one that a kill left half made.
void SettingsStore::MakeFile() {
  if (!fs::exists(Beside(".good"))) return WriteFileAtomically(file_, NewFile(Repair::None));
  Log::Warning("The save {} is missing; using the last good copy.", file_.string());
  RestoreGoodCopy(Repair::TakenFromGoodCopy);
}

void SettingsStore::Load() {
  database_ = std::make_unique<Database>(file_);
  const std::string verdict = database_->Run("PRAGMA integrity_check(1)").at(0).at(0);
  if (verdict != "ok") throw Damage("{}", verdict);
  for (Row& row : database_->Run("SELECT key, value FROM settings")) values_[row[0]] = std::move(row[1]);
  TakeRepairNote();
}

// The note is the store's own, and no value of the game's.
void SettingsStore::TakeRepairNote() {
  const auto noted = values_.find(kUntoldRepairKey);
  if (noted == values_.end()) return;
  for (const auto& [repair, name] : kRepairNames) {
    if (name == noted->second) unreportedRepair_ = repair;
  }
  values_.erase(noted);
}

// Over the file in one step, so that however the game ends the file is there, damaged or mended and saying
// so.
void SettingsStore::RestoreGoodCopy(Repair repair) {
  triedGoodCopy_ = true;
  RefuseUnlessAFile(Beside(".good"));
  const std::optional<std::string> good = ReadWholeFile(Beside(".good"));
  if (!good) throw Failure("Cannot read {}: {}", Beside(".good").string(), std::strerror(errno));
  WriteFileAtomically(file_, WithRepairNoted(*good, repair));
}

// A file, whole, that holds nothing but the note of the repair that made it, if any.
std::string SettingsStore::NewFile(Repair repair) {
  Database memory = Database::InMemory("");
  memory.Run(kCreateTable);
  return repair == Repair::None ? memory.Bytes() : WithRepairNoted(memory.Bytes(), repair);
}

// Bytes that are no database to read are given back as they are, for Load to find them damaged and to keep
// them as they were found.
std::string SettingsStore::WithRepairNoted(const std::string& bytes, Repair repair) {
  try {
    Database memory = Database::InMemory(bytes);
    if (memory.Run("PRAGMA integrity_check(1)").at(0).at(0) != "ok") return bytes;
    memory.Run(kPut, {kUntoldRepairKey, kRepairNames.at(repair)});
    return memory.Bytes();
  } catch (const Damage&) {
    return bytes;
  }
}

void SettingsStore::SetDamagedFileAside(std::string_view reason) {
  database_.reset();
  const fs::path aside = CopyAside(file_);
  // A journal left behind would be played into the replacement.
  if (fs::exists(Beside("-journal"))) fs::rename(Beside("-journal"), aside.string() + "-journal");

  const bool restorable = !triedGoodCopy_ && fs::exists(Beside(".good"));
  if (restorable) {
    RestoreGoodCopy(Repair::MendedFromGoodCopy);
  } else {
    // Either there is no good copy, or the file was made from it and is kept aside with all that it held.
    WriteFileAtomically(file_,
                        NewFile(triedGoodCopy_ ? Repair::StartedAfresh : Repair::StartedAfreshWithoutCopy));
  }
  Log::Warning("The save is damaged ({}) and was kept as {}; {}.", reason, aside.string(),
               restorable ? "using the last good copy" : "starting a new one");
}

// Numbered after the newest, so that the oldest go first when there are too many.
fs::path SettingsStore::CopyAside(const fs::path& damaged) const {
  std::map<int, fs::path> copies = DamagedCopies();
  if (!copies.empty() && copies.rbegin()->first == std::numeric_limits<int>::max())
    copies = Renumbered(copies);
  const fs::path aside = Beside(DamagedCopyName(copies.empty() ? 1 : copies.rbegin()->first + 1));
  const std::optional<std::string> bytes = ReadWholeFile(damaged);
  if (!bytes) throw Failure("Cannot read {}: {}", damaged.string(), std::strerror(errno));
  WriteFileAtomically(aside, *bytes);
  std::error_code ignored;
  while (std::ssize(copies) >= kKeptDamagedCopies) {
    fs::remove(copies.begin()->second, ignored);
    fs::remove(copies.begin()->second.string() + "-journal", ignored);
    copies.erase(copies.begin());
  }
  return aside;
}

std::map<int, fs::path> SettingsStore::DamagedCopies() const {
  const std::string prefix = file_.filename().string() + ".damaged-";
  std::map<int, fs::path> copies;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    if (const std::optional<int> number = CopyNumber(std::string_view(name).substr(prefix.size())))
      copies.emplace(*number, entry.path());
  }
  return copies;
}

// The numbers run out only where someone has named a file so; the copies then take the first ones again, in
// their order, journals and all.
std::map<int, fs::path> SettingsStore::Renumbered(const std::map<int, fs::path>& copies) const {
  std::map<int, fs::path> renumbered;
  for (const auto& [number, copy] : copies) {
    const int place = static_cast<int>(renumbered.size()) + 1;
    const fs::path name = Beside(DamagedCopyName(place));
    if (place != number) {
      fs::rename(copy, name);
      if (fs::exists(copy.string() + "-journal"))
        fs::rename(copy.string() + "-journal", name.string() + "-journal");
    }
    renumbered.emplace(place, name);
  }
  return renumbered;
}

// The drafts of the file and its companions, which a write that was cut short leaves behind: links too.
void SettingsStore::RemoveDrafts() const {
  const std::string prefix = file_.filename().string();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".new")) fs::remove(entry.path(), error);
  }
}

// The database makes its journal itself, as a file, and refuses to go through a link at its name; so a link
// there is no journal but something planted, which would stop every write. It goes as a draft does, and what
// it points at is never made or written. Anything else that is no file is refused.
void SettingsStore::ClearJournalsName() const {
  std::error_code error;
  if (fs::is_symlink(Beside("-journal"), error)) {
    Log::Warning("{} is a link, not a journal of the save; it is removed.", Beside("-journal").string());
    // Should it stay, what it leads to is refused below.
    fs::remove(Beside("-journal"), error);
  }
  RefuseUnlessAFile(Beside("-journal"));
}

fs::path SettingsStore::Folder() const { return FolderOf(file_); }

std::optional<std::string> SettingsStore::FromGoodCopy(std::string_view key) const {
  if (!fs::exists(Beside(".good"))) return std::nullopt;
  try {
    RefuseUnlessAFile(Beside(".good"));
    Database copy(Beside(".good"), true);
    const std::vector<Row> rows = copy.Run("SELECT value FROM settings WHERE key = ?", {key});
    if (!rows.empty()) return rows.front().at(0);
  } catch (const Failure& failure) {
    Log::Warning("The good copy of the save cannot be read: {}", failure.what());
  }
  return std::nullopt;
}

std::optional<fs::path> SettingsStore::KeepDamagedCopy() {
  if (!damagedCopy_) {
    try {
      damagedCopy_ = CopyAside(file_);
    } catch (const std::exception& failure) {
      Log::Warning("The damaged save could not be kept: {}", failure.what());
      return std::nullopt;
    }
  }
  return damagedCopy_;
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

SettingsStore::Repair SettingsStore::ReportRepair() {
  if (unreportedRepair_ != Repair::None) pending_.emplace(kUntoldRepairKey);
  return std::exchange(unreportedRepair_, Repair::None);
}

bool SettingsStore::Flush() {
  if (pending_.empty()) return true;
  // Before the write, so that a kill between it and the copy leaves the copy known to be older.
  MarkGoodCopyBehind();
  try {
    WritePending();
  } catch (const Failure& failure) {
    database_->RollBack();
    // The write is tried again and again; once is enough to tell of it.
    if (problem_ == Problem::None) Log::Error("The game could not be saved: {}", failure.what());
    problem_ = dynamic_cast<const InTheWay*>(&failure) ? Problem::InTheWay : database_->LastProblem();
    return false;
  }
  pending_.clear();
  problem_ = Problem::None;
  RenewGoodCopy();
  return true;
}

void SettingsStore::WritePending() {
  ClearJournalsName();
  database_->Run("BEGIN IMMEDIATE");
  for (const std::string& key : pending_) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
      database_->Run(kPut, {key, entry->second});
    } else {
      database_->Run("DELETE FROM settings WHERE key = ?", {key});
    }
  }
  database_->Run("COMMIT");
}

void SettingsStore::RenewGoodCopy() {
  try {
    const std::optional<std::string> bytes = ReadWholeFile(file_);
    if (!bytes) throw Failure("Cannot read {}: {}", file_.string(), std::strerror(errno));
    WriteFileAtomically(Beside(".good"), *bytes);
  } catch (const Failure& failure) {
    if (!goodCopyFailed_) Log::Warning("The game is saved, but its spare copy is not: {}", failure.what());
    goodCopyFailed_ = true;
    MarkGoodCopyBehind();
    return;
  }
  goodCopyFailed_ = false;
  if (!goodCopyBehind_) return;
  std::error_code error;
  fs::remove(Beside(".stale"), error);
  goodCopyBehind_ = static_cast<bool>(error);
}

// An empty file, which fits where the copy may not. It is not synced, as it is made before every write: the
// database syncs the folder when it makes its journal, before the write, and that takes the name to the disk.
void SettingsStore::MarkGoodCopyBehind() {
  if (goodCopyBehind_) return;
  try {
    MakeEmptyFile(Beside(".stale"));
    goodCopyBehind_ = true;
  } catch (const Failure& failure) {
    if (!std::exchange(markFailed_, true)) Log::Warning("{}", failure.what());
  }
}

}  // namespace karvoss
