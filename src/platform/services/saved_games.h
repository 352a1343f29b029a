#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace karvoss {

// An open saved game. It takes any number of reads and commits.
struct SavedGameHandle {
  std::string name;
};

struct SavedGameUpdate {
  std::string bytes;
  // Of two versions the one played longer wins; with equal times, the newer.
  int64_t playedTime = 0;
  std::string description;
  std::string coverPng;  // May be empty.
};

// The games service's copies of the save. Each answer's `error` is empty on success.
class SavedGames {
 public:
  virtual ~SavedGames() = default;

  // A saved game that does not exist yet opens, and reads as empty.
  virtual void Open(const std::string& name,
                    std::function<void(const std::string& error, const SavedGameHandle&)> done) = 0;
  virtual void Read(const SavedGameHandle& game,
                    std::function<void(const std::string& error, const std::string& bytes)> done) = 0;
  virtual void Commit(const SavedGameHandle& game, SavedGameUpdate update,
                      std::function<void(const std::string& error)> done) = 0;
};

}  // namespace karvoss
