#pragma once

#include <string>
#include <vector>

#include "platform/reflect/fields.h"

namespace karvoss {

// The achievements and leaderboards that the local games service knows. An identifier is also the text key of
// its name; with ".hint" added, of its explanation.
struct GamesCatalogue {
  static constexpr const char* kPath = "Services/Games";

  struct Achievement {
    std::string id;
    std::string picture;
    int steps = 1;
    KV_RECORD(Achievement, id, picture, steps);
  };

  struct Board {
    std::string id;
    std::string picture;
    bool seconds = false;  // Its values are shown as a time.
    KV_RECORD(Board, id, picture, seconds);
  };

  // Empty without the file.
  static const GamesCatalogue& Instance();
  // 0 for an unknown achievement.
  int StepsOf(std::string_view id) const;

  std::vector<Achievement> achievements;
  std::vector<Board> boards;
  KV_RECORD(GamesCatalogue, achievements, boards);
};

}  // namespace karvoss
