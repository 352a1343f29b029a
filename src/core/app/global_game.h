#pragma once

#include <map>

#include "platform/scene/component.h"

namespace karvoss {

// The one object behind every run: it regenerates fuel, times the saloon's daily missions, starts the outside
// services and silences the game while its window is not in focus.
class GlobalGame : public Component {
 public:
  using Parameters = std::map<std::string, std::string>;

  static constexpr float TIMEDAILY = 2;  // Hours of play or absence for one more daily mission.

  // Its creation loads the save.
  static Ref<GlobalGame> Instance();
  static Ref<GlobalGame> Init() { return Instance(); }
  static void InitGameCenter();
  static void EnableCheats();

  // Adds fuel units, also beyond the capacity. Spending more than there is is refused.
  bool SetFuel(int count, std::string_view reason, std::string_view location);
  // Returns units that SetFuel spent, on what was not had after all, and takes them off the counts of fuel
  // used.
  void GiveBackFuel(int count, std::string_view reason, std::string_view location);
  // To be called when the number of owned cars has changed.
  void UpdateMaxCapacity();
  // Starts a new regeneration period.
  void UpdateTimer();
  // Seconds until the next unit; 0 with a full tank.
  float TimeLeft() const;
  // In 0..1; 1 with a full or endless tank.
  float ProggressFill() const;
  float Cooldown() const { return cooldown; }

  // The Zovorevad event's last day is over.
  static bool VovodozudEventComplete();

  // Where the game reports what it does. Nothing listens.
  static void LogEvent(std::string_view /*name*/, const Parameters& = {}, bool /*addParameters*/ = false) {}
  static void UpdateUserProperty(std::string_view /*name*/, int /*value*/, bool /*once*/ = false) {}

  void OnCreate() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  float maxCapacity = 0;  // Fuel units.
  float addFuel = 0;      // Capacity for each owned car.
  // The ad-free mode: videos reward at once, and no interstitial is shown.
  bool isNBO = false;

 private:
  static void RefreshTopBar();
  bool IsTankFull() const;
  void CheckRestore();
  void RegenerateFuel();
  void SetRandomOpenDailyTask();
  void CheckDailyTasks();

  float cooldown = 150;       // Seconds for one fuel unit.
  float _time = 0;            // Seconds of the running period.
  double _timeDailyTask = 0;  // Seconds towards the next daily mission.
  bool isPauseFocus = false;  // The sound was paused here, not by the game.
};

}  // namespace karvoss
