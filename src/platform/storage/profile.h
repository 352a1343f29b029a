#pragma once

#include <filesystem>
#include <string_view>

namespace karvoss {

class SettingsStore;

// The folder that holds one player's save. It belongs to the process: a restart of the game within the
// process finds the same profile.
class Profile {
 public:
  // $XDG_DATA_HOME/karvoss, or ~/.local/share/karvoss.
  static std::filesystem::path DefaultFolder();

  // Makes the folder when it is missing, locks it and opens its settings store. Throws a Failure with a
  // sentence for the player when it cannot be written or another game is using it.
  static void Open(const std::filesystem::path& folder);
  // An empty profile that is deleted when it is closed.
  static void OpenTemporary();
  // Writes what is pending and releases the lock.
  static void Close();
  // Writes what is pending and closes the settings store, as a game that ends does; its next use reads it
  // from the disk again. For a test that changes the save's files between two runs.
  static void CloseStore();

  // With no profile open, these open a temporary one.
  static const std::filesystem::path& Folder();
  static std::filesystem::path File(std::string_view name) { return Folder() / name; }
  static SettingsStore& Store();
};

}  // namespace karvoss
