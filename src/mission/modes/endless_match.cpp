/*
 * Runs a survival match as parallel routines: one keeps the clock and the boosters, one sends the
 * waves, and one may show an introduction. Survive holds the clock and the waves back until the
 * player reaches the start. Finishing stops both before its wait, so the time it shows is the one
 * at which the run ended.
 */
#include "mission/modes/endless_match.h"

#include "core/save/progress_game.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/maths/random.h"
#include "services/game_wrapper.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

constexpr int kPlaysWithIntro = 3;
constexpr int kSurvivalBoxStep = 5;

}  // namespace

KV_REGISTER(MANEndlessMatch);

void MANEndlessMatch::OnMissionStart() {
  MANRaceManager::OnMissionStart();
  clock_ = Start(Survive());
  // The count is compared before it is raised, so stored values 0, 1 and 2 show the introduction
  // and 3 does not.
  if (ProgressCokies::progressGame().playedDM++ < kPlaysWithIntro) Start(ShowIntro());
}

Routine MANEndlessMatch::ShowIntro() {
  co_await RealSeconds(0.5f);
  if (OpenDialogue("Unstoppable_Tutorial", {this, [this] { SetTimeScale(1); }})) SetTimeScale(0);
}

Routine MANEndlessMatch::Survive() {
  co_await Until([this] { return PlayerX() >= startPosition->Position().x; });
  waveLoop_ = Start(RunWaves());
  float nextBooster = 0;
  while (true) {
    totalDeathMatchTime_ += Time::Delta();
    LogicHUDController::Instance()->SetDeathMatch(totalDeathMatchTime_, true);
    // nextBooster starts at 0, so the boosters appear on the first pass and then, with a step of
    // 60, at 60 and 120 seconds.
    if (totalDeathMatchTime_ >= nextBooster) {
      for (const Ref<Node>& booster : listOfBoosters) booster->SetActive(true);
      nextBooster += stepBoosterRegenerate;
    }
    co_await NextFrame();
  }
}

Routine MANEndlessMatch::RunWaves() {
  const int lists = int(waves.size());
  if (lists == 0) co_return;
  for (int wave = 0;; ++wave) {
    // A copy, because TakeDue empties it and the list is needed again next round. With 3 lists,
    // wave 7 takes list 7 % 3 = 1 and adds 7 / 3 = 2 levels.
    std::vector<WaveObject> coming = waves.at(wave % lists).waves;
    for (float time = 0; !coming.empty();) {
      co_await EndOfFrame();
      time += Time::Delta();
      for (const WaveObject& car : TakeDue(coming, &WaveObject::beginTime, time)) {
        SpawnFacingPlayer(car.carId, car.beginLevel + wave / lists, NextSpawnPosition(),
                          *playerControlls->node);
      }
    }
    co_await Seconds(delayWave);
  }
}

Vec3 MANEndlessMatch::NextSpawnPosition() {
  const int count = int(possiblePositions.size());
  const int drawn = Random::Range(0, count);
  // Avoids the same place twice running: with 4 positions, drawing 3 after 3 gives 0. A single
  // position still repeats.
  lastPosition_ = drawn == lastPosition_ ? (drawn + 1) % count : drawn;
  return possiblePositions.at(lastPosition_);
}

Routine MANEndlessMatch::Finishing(Verdict /*verdict*/) {
  clock_.Stop();
  waveLoop_.Stop();
  co_await Seconds(kSecondsToResult);
  GrantBox(kSurvivalBoxStep);
  float& bestTime = ProgressCokies::progressGame().bestTime;
  if (totalDeathMatchTime_ > bestTime) {
    bestTime = totalDeathMatchTime_;
    GameWrapper::LeaderboardSurviveSubmit(TruncateToInt(bestTime));
  }
  LogicHUDController::Instance()->SetFinishDM(totalDeathMatchTime_, bestTime);
  ShowResult({.won = true}, totalDeathMatchTime_, 0, true);
}

}  // namespace karvoss
