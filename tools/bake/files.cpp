/*
 * Reads files whole, replaces them by way of a draft and condenses their content into a
 * fingerprint.
 */
#include "bake/files.h"

#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace karvoss {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  const std::string draft = path.string() + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  file.close();
  // Checked after closing, since buffered bytes may fail to reach the disk only then. The old file
  // is still untouched at this point.
  if (!file) throw Failure("cannot write {}", path.string());
  std::filesystem::rename(draft, path);
}

std::string Fingerprint(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  return bytes ? fmt::format("{:016x}", std::hash<std::string>{}(*bytes)) : "";
}

}  // namespace karvoss
