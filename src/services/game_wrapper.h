#pragma once

#include <optional>
#include <span>

#include "platform/scene/component.h"

namespace karvoss {

class Image;
struct SavedGameHandle;

// The game's side of the games service: sign-in, achievements, leaderboards and the cloud copy of the save.
// What is reported while the player is signed out is dropped.
class GameWrapper {
 public:
  KV_NESTED_ENUM(AchievementType, JUNIORMECHANIC, TRAINEEMECHANIC, SENIORMECHANIC, ROADROLLER, ROCKETEER,
                 HUNTER, CHAMPION, MAGNAT, DEFEND1, DEFEND2, DEFEND3, STRONGMAN, FIREMAN, UNSTOPPABLE,
                 DECUMAN, JUGGERNAUT);

  struct Achievement {
    AchievementType Type;
    std::string_view Name;  // Of its saved counter.
    std::string_view Id;
    int Value;  // The count that unlocks it.
  };

  struct ScoreObject {
    std::string name;
    int score = 0;
    int rank = 0;
    std::string userId;
  };

  struct CloudProgress;

  static constexpr const char* LEADERBOARD_HIGHSCORE = "board.highscore";
  static constexpr const char* LEADERBOARD_KILLS = "board.kills";
  static constexpr const char* LEADERBOARD_SURVIVE = "board.survival";
  // The stored choice to sign in at start-up.
  static constexpr const char* GP_CONNENTED = "GP_CONNENTED";

  // Raised with the answer to every sign-in, and at every sign-out.
  static inline Event<bool> onPlayerStateChanged;
  // The survival leaderboard, as last loaded: its top rows by rank, and the player's own.
  static inline std::vector<ScoreObject> listOfPlayers;
  static inline std::optional<ScoreObject> playerScore;
  KV_RESETS(onPlayerStateChanged, listOfPlayers, playerScore);

  static void Init();
  static bool IsInited();
  static bool isLoggedIn();
  // The answer comes in a later frame.
  static void Connect();
  static void Disconnect();

  static std::span<const Achievement> achievements();
  // Takes a saved counter's name and count. Throws when no achievement has that name.
  static void CheckAchievementForCompletion(std::string_view name, int currentCount);
  static void AchievementUpdate(AchievementType type, int currentValue);

  static void LeaderboardHighscoreSubmit(int value);
  static void LeaderboardKillsSubmit(int value);
  static void LeaderboardSurviveSubmit(int value);
  static void UpdateScores();

  // The service's own screens. These sign in when needed, without waiting for the answer.
  static void AchievementsShow();
  static void LeaderboardUIShow();
  static void LeaderboardHighscoresShow();
  static void LeaderboardKillsShow();
  static void LeaderboardSurviveShow();

  // --- The cloud copy

  // Raised, at most once a run, when the copy has more won missions than the local save.
  static inline Event<> OnAvailableSaveFound;
  // The copy's premium money and open missions, once it has been read.
  static inline int loadedLevelCoins = -1;
  static inline int countOpenLevels = -1;
  KV_RESETS(OnAvailableSaveFound, loadedLevelCoins, countOpenLevels);

  static void LoadSaves();
  // Skipped until the copy has been read, while a richer one awaits the player's answer, and when signed out.
  static void SaveGameSave();
  static void ReplaceLocalSaveFromCloud();
  // The copy's cover picture, cut from a picture of the screen.
  static Image getScreenshot(const Image& screen);

 private:
  static void LoadGameSaves(const SavedGameHandle& game);
};

}  // namespace karvoss
