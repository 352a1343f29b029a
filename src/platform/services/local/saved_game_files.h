#pragma once

#include "platform/services/saved_games.h"

namespace karvoss {

// Keeps each saved game as "cloud/NAME.json" in the profile, with its cover beside it. Copying that folder
// carries the progress to another machine.
class SavedGameFiles : public SavedGames {
 public:
  void Open(const std::string& name,
            std::function<void(const std::string&, const SavedGameHandle&)> done) override;
  void Read(const SavedGameHandle& game,
            std::function<void(const std::string&, const std::string&)> done) override;
  void Commit(const SavedGameHandle& game, SavedGameUpdate update,
              std::function<void(const std::string&)> done) override;
};

}  // namespace karvoss
