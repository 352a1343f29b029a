#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace karvoss {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Makes the folders on the way, and never leaves half a file. Throws when it cannot.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);
// A short text that changes with the file's content; empty for a missing file.
std::string Fingerprint(const std::filesystem::path& path);

}  // namespace karvoss
