/*
 * Keeps at most one profile open for the process. Opening one closes the last, then makes the
 * folder, locks it and opens the store, in that order, and a failure on the way throws and leaves
 * no profile open. The other calls reach the profile through one accessor, which opens a temporary
 * one when there is none.
 */
#include "platform/storage/profile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"
#include "platform/storage/settings_store.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;

// The nearest of the folder and those above it that is something on the disk, a link that points nowhere too.
fs::path NearestThere(const fs::path& folder) {
  std::error_code error;
  fs::path there = folder;
  // The link itself is looked at, not its target, so a dangling link ends the climb. With only
  // /data on the disk, /data/a/b goes to /data/a and then to /data.
  while (!fs::exists(fs::symlink_status(there, error)) && there.has_relative_path())
    there = there.parent_path();
  return there;
}

// A link that points nowhere, or a file, where the folder or one above it goes, is named: the player made it,
// and can mend it.
[[noreturn]] void RefuseToMake(const fs::path& folder, const std::error_code& error) {
  const fs::path there = NearestThere(folder);
  std::error_code ignored;
  // The second test follows the link, so both hold only when its target is missing.
  if (fs::is_symlink(there, ignored) && !fs::exists(there, ignored)) {
    throw Failure(
        "The profile folder {} cannot be made: {} is a link to {}, which does not exist. Make that "
        "folder, or choose another with --profile.",
        folder.string(), there.string(), fs::read_symlink(there, ignored).string());
  }
  if (fs::exists(there, ignored) && !fs::is_directory(there, ignored)) {
    throw Failure(
        "The profile folder {} cannot be made: {} is a file, not a folder. Choose another with --profile.",
        folder.string(), there.string());
  }
  // What is nearest is a usable folder here, so only the system's own message can tell the reason,
  // such as a missing permission.
  throw Failure("The profile folder {} cannot be made ({}); choose another with --profile.", folder.string(),
                error.message());
}

[[noreturn]] void RefuseToLock(const fs::path& folder, const fs::path& lock, int error) {
  if (error == EISDIR) {
    throw Failure(
        "The profile folder {} cannot be locked: its lock file {} is a folder. Remove that folder, or choose "
        "another with --profile.",
        folder.string(), lock.string());
  }
  // This is how open reports a link at the last part of the path under O_NOFOLLOW.
  if (error == ELOOP) {
    throw Failure(
        "The profile folder {} cannot be locked: its lock file {} is a link. Remove that link, or choose "
        "another with --profile.",
        folder.string(), lock.string());
  }
  throw Failure("The profile folder {} cannot be written ({}); choose another with --profile.",
                folder.string(), std::strerror(error));
}

int OpenLockFile(const fs::path& folder) {
  std::error_code error;
  // A folder that is already there is no error.
  fs::create_directories(folder, error);
  if (error) RefuseToMake(folder, error);
  const fs::path lock = folder / "lock";
  // Never through a link, which would make or lock a file of somebody else's choosing.
  const int file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (file < 0) RefuseToLock(folder, lock, errno);
  return file;
}

class OpenProfile {
 public:
  OpenProfile(fs::path folder, bool temporary)
      : folder_(std::move(folder)), temporary_(temporary), lock_(OpenLockFile(folder_)) {
    // The system releases this lock however the process ends, so there is never a stale one.
    if (flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0) {
      throw Failure(
          "Karvoss is already running with the profile {}; close it, or use another with --profile.",
          folder_.string());
    }
    // Opened now, so that a save that cannot be opened fails here and not at its first use.
    Store();
  }

  // The store closes before its folder is deleted, and the lock is held until after that, as
  // members are destroyed once this body is done. Nothing pending is written here; Close flushes
  // first.
  ~OpenProfile() {
    store_.reset();
    std::error_code ignored;
    if (temporary_) fs::remove_all(folder_, ignored);
  }

  const fs::path& Folder() const { return folder_; }
  SettingsStore& Store() {
    if (!store_) store_.emplace(folder_ / "settings.db");
    return *store_;
  }
  // A temporary profile is skipped, as its folder is about to be deleted.
  void Flush() {
    if (store_ && !temporary_) store_->Flush();
  }
  // Writes a temporary profile too, since the next Store() reads the file again. The folder and
  // its lock stay held.
  void CloseStore() {
    if (store_) store_->Flush();
    store_.reset();
  }

 private:
  // The order matters: the lock file is opened from this member, which must have taken over the
  // path by then.
  fs::path folder_;
  bool temporary_;
  FileDescriptor lock_;
  std::optional<SettingsStore> store_;
};

std::optional<OpenProfile> current;

OpenProfile& Current() {
  if (!current) Profile::OpenTemporary();
  return *current;
}

}  // namespace

fs::path Profile::DefaultFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An XDG_DATA_HOME that is empty or relative is passed over in favour of HOME.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "karvoss";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Failure("There is no home folder for the save; name a folder with --profile.");
  return fs::path(home) / ".local/share/karvoss";
}

void Profile::Open(const fs::path& folder) {
  // Writes the old profile's pending changes, which replacing it alone would not do.
  Close();
  current.emplace(folder, false);
}

void Profile::OpenTemporary() {
  Close();
  std::string name = (fs::temp_directory_path() / "karvoss-XXXXXX").string();
  // Fills in the X's within the string itself and makes the folder, so the name is final only
  // after this call.
  if (!mkdtemp(name.data())) throw Failure("Cannot make a temporary profile: {}", std::strerror(errno));
  current.emplace(name, true);
}

void Profile::Close() {
  if (current) current->Flush();
  current.reset();
}

void Profile::CloseStore() { Current().CloseStore(); }

const fs::path& Profile::Folder() { return Current().Folder(); }
SettingsStore& Profile::Store() { return Current().Store(); }

}  // namespace karvoss
