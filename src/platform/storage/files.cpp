#include "platform/storage/files.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"

namespace karvoss {
namespace {

bool WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
  const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.IsOpen()) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file.Number()) == 0;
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
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::filesystem::path draft = path.string() + ".new";
  if (WriteToDisk(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) return;
  const std::string reason = std::strerror(errno);
  unlink(draft.c_str());
  throw Failure("Cannot write {}: {}", path.string(), reason);
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

}  // namespace karvoss
