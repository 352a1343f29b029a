#include "platform/storage/files.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"

namespace karvoss {
namespace {

// Made anew, so that whatever stands at its name, a file left by a kill or a link that someone planted there,
// is replaced rather than written through.
int CreateAnew(const std::filesystem::path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
  const FileDescriptor file(CreateAnew(path));
  if (!file.IsOpen()) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file.Number()) == 0;
}

// A rename lasts through a power cut only once the folder that holds the name is on the disk too. Some file
// systems cannot sync a folder; as the database does, the write then counts as done.
void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor handle(
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.IsOpen()) fsync(handle.Number());
}

// Each folder that it makes is lasting too.
void MakeFolders(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::path existing = folder;
  while (!existing.empty() && !std::filesystem::exists(existing, ignored)) existing = existing.parent_path();
  if (!std::filesystem::create_directories(folder, ignored)) return;
  for (std::filesystem::path made = folder; made != existing && made.has_relative_path();
       made = made.parent_path()) {
    SyncFolder(made.parent_path());
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> block;
  while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
  }
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  MakeFolders(path.parent_path());
  const std::filesystem::path draft = path.string() + ".new";
  if (WriteToDisk(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0)
    return SyncFolder(path.parent_path());
  const std::string reason = std::strerror(errno);
  unlink(draft.c_str());
  throw Failure("Cannot write {}: {}", path.string(), reason);
}

void MakeEmptyFile(const std::filesystem::path& path) {
  if (!FileDescriptor(CreateAnew(path)).IsOpen())
    throw Failure("Cannot make {}: {}", path.string(), std::strerror(errno));
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

}  // namespace karvoss
