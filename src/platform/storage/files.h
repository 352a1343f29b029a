#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace karvoss {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Whenever the process or the machine stops, the file holds either its old content or the new. Missing
// folders are made. Throws a Failure, and leaves the old content, when the write does not succeed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// An empty file whose name is all that it says, made anew as a draft is. It is not synced: it lasts through a
// power cut once its folder has been synced.
void MakeEmptyFile(const std::filesystem::path& path);

// Whether a name that came from outside, joined to a folder, stays in that folder: it is not empty, names
// no folder and is neither "." nor "..".
bool IsPlainFileName(std::string_view name);

}  // namespace karvoss
