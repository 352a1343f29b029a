#pragma once

namespace karvoss {

// What the saved records hold at the beginning of a game.
class NewGame {
 public:
  static void ResetEverything();

  // For one record that could not be read while the rest of the save is sound.
  static void ReplaceLostProgress();
  static void ReplaceLostWallet();
};

}  // namespace karvoss
