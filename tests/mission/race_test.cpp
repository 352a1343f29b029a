/*
 * Plays whole missions and checks how they end, what gets booked in the save and which scene
 * follows. Most tests write a mission, begin it, push it with the fixture's helpers and wait for
 * the result; those whose load should not reach a normal start call the loader themselves. Save,
 * level builder and manager hold static state that outlives a scene, which several tests rely on
 * or check.
 */
#include "core/app/man_game_manager.h"
#include "core/save/shop.h"
#include "garage/model/gui_garage_model.h"
#include "hub/logic_cross_menu.h"
#include "mission/mission_test.h"
#include "mission/modes/endless_evasion_level.h"
#include "mission/modes/endless_match.h"
#include "mission/scenery/toggles.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/app/application.h"
#include "platform/scene/scenes.h"
#include "platform/time/clock.h"
#include "vehicles/enemies/enemy_controller_base.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/enemies/waypoint_car.h"
#include "vehicles/player/player_manager.h"
#include "vehicles/player/support_controller.h"

namespace karvoss {
namespace {

using RaceTest = MissionTest;
using Booster = ACTBooster::eTypeBooster;

constexpr const char* kEscort = R"({"task": "Support", "carSupp": "@Cars/Support/Truck"})";

TEST_F(RaceTest, AWinIsBookedOnceAndTheManagerAnswersAfterItsSceneIsGone) {
  WriteMission(R"({"task": "KillBoss", "bossOrder": 2})");
  Begin();
  const int premium = Save::shop().premMoney;
  // The finish is at 400, so this crosses it and wins.
  MoveCarTo(401);
  RunFrames(2);
  // The mission is already decided, so this late failure must change nothing: one win and no loss
  // are booked below.
  race->OnTaskState(false, Ending::Dead);
  RunToResult();
  const auto record = Save::levels().GetLevelByID(0);
  EXPECT_TRUE(race->Result()->won);
  EXPECT_EQ(std::tuple(record->countWon, record->loses, record->rewardBluePrint), std::tuple(1, 0, 1));
  // 7 is the first of the three rewards; the later ones would add 8 or 9.
  EXPECT_EQ(Save::shop().premMoney, premium + 7);
  EXPECT_TRUE(Save::levels().GetLevelByID(1)->activatedLevel);
  // The Ref tests false once its object is gone, yet Result() could still be read through it just
  // above. Code that holds a manager after its scene relies on both.
  EXPECT_FALSE(race);
  EXPECT_FALSE(Scenes::IsLoaded("Road"));

  LogicHUDController::Instance()->SetValue("Exit");
  // No frame has run since Exit, so the notice and the hub's panel must be set within that call,
  // before the hub loads.
  EXPECT_EQ(Save::progressGame().bossNotify, 1);
  EXPECT_EQ(LogicCrossMenu::Enters.top(), GUIUpperPanel::eTypePanel::Map);
  EXPECT_TRUE(RunUntil([] { return Scenes::Active() == "CrossMenu"; }));
}

TEST_F(RaceTest, RunningOutOfTimeLosesOnceAndARestartCostsFuel) {
  WriteMission(R"({"task": "Time", "needValue": 1})");
  Begin();
  RunToResult();
  EXPECT_EQ(race->Result()->reason, Ending::ByTime);
  EXPECT_EQ(Save::levels().GetLevelByID(0)->loses, 1);
  EXPECT_FALSE(Save::levels().GetLevelByID(1)->activatedLevel);

  const int fuel = Save::progressGame().CountFuel();
  LogicHUDController::Instance()->SetValue("Reset");
  // Checked before any frame runs, so the fuel is taken when the restart is asked for, not when
  // the mission starts.
  EXPECT_LT(Save::progressGame().CountFuel(), fuel);
  EXPECT_TRUE(
      RunUntil([] { return MANBaseManager::Instance() && MANBaseManager::Instance()->IsUnderWay(); }));
}

TEST_F(RaceTest, AKillJustBehindTheFinishLineStillCounts) {
  WriteMission(R"({"task": "KillEnemies", "needValue": 1})");
  // Both passes cross the line with the task undone. The first leaves the enemy alive and loses
  // with CompletedTask; the second kills it five frames later and wins with Finish. Crossing the
  // line must therefore not settle an undone task at once.
  for (const bool killsLate : {false, true}) {
    Begin();
    const auto enemy = SpawnFarEnemy();
    MoveCarTo(401);
    RunFrames(5);
    if (killsLate) Kill(enemy);
    RunToResult();
    EXPECT_EQ(race->Result()->won, killsLate);
    EXPECT_EQ(race->Result()->reason, killsLate ? Ending::Finish : Ending::CompletedTask);
  }
}

TEST_F(RaceTest, KillsChargeTheNitroAndCombosFillIt) {
  WriteMission("{}");
  Begin();
  const auto locked = SpawnFarEnemy();
  locked->node->tag = "Lock";
  Kill(locked);
  Kill(SpawnFarEnemy());
  RunFor(1);
  // Two enemies died but only one counts: the one tagged Lock pays its reward and adds neither a
  // kill nor a combo. Both were spawned alike, hence twice the same reward.
  EXPECT_EQ(std::tuple(race->kills, race->comboKills, race->moneyEarned),
            std::tuple(1, 0, 2 * locked->Reward()));
  race->OnEventValue("Nitro");
  // One kill does not fill the nitro, so pressing the button spends nothing and the charge stays.
  EXPECT_FLOAT_EQ(race->playerManager->PlayerProgressNitro(), MANRaceManager::ADDNITROPERENEMY);

  Kill(SpawnFarEnemy());
  Kill(SpawnFarEnemy());
  RunFor(1);
  // Two kills in the same frame make one combo, and that fills the nitro at once. The press that
  // follows uses it up.
  EXPECT_EQ(std::tuple(race->kills, race->comboKills, race->IsNitroReady()), std::tuple(3, 1, true));
  race->OnEventValue("Nitro");
  EXPECT_FALSE(race->IsNitroReady());
}

TEST_F(RaceTest, BoostersOverflowIntoTheReserve) {
  WriteMission("{}");
  Begin();
  car->SetHealth(car->MaxHealth() - 20);
  car->startHpBoost = 40;
  race->Booster(Booster::Health, 50, car);
  // Of the 50, 20 fill the missing health and 30 go to the reserve. The next 50 would make 80, but
  // the reserve stops at startHpBoost, which is 40.
  EXPECT_EQ(std::tuple(car->Health(), car->boosterHp), std::tuple(car->MaxHealth(), 30));
  race->Booster(Booster::Health, 50, car);
  EXPECT_EQ(car->boosterHp, 40);

  // The purchase sets the size of the fuel reserve to a quarter of startCapacity. The reserve is
  // then emptied, so that what is measured came from the pick-up, which is large enough to
  // overflow.
  race->BuyBustersCar(SCRBoosters::ETypeBossters::fuel, 0.25f);
  car->boosterFuel = 0;
  race->Booster(Booster::Benzine, 1000, car);
  EXPECT_NEAR(car->boosterFuel, car->startCapacity / 4, 0.1);
}

TEST_F(RaceTest, OnlyThePlayersOwnPickUpRescuesItAndFailuresCountAgainAfterwards) {
  WriteMission(kEscort);
  Begin();
  const Ref<CONSupportController> truck = race->playerManager->support;
  Kill(car);
  // The last argument is the one who picks it up. The truck's health must not undo the car's
  // death, so playerUseRevive is still set; the car's own pick-up then rescues it.
  race->Booster(Booster::Health, 100, truck);
  EXPECT_TRUE(car->playerUseRevive);
  race->Booster(Booster::Health, 100, car);
  RunFor(1);
  Kill(truck);
  RunToResult();
  // The car died first, so a death that had not been cleared would show up here as another reason.
  EXPECT_EQ(race->Result()->reason, Ending::Support);
}

TEST_F(RaceTest, TheFriendJoinsAtItsActivatorAndItsDeathLoses) {
  WriteMission(
      R"({"task": "RescueFriend", "carCompanion": 1})",
      "<companionActivator><CompanionActivator><position><x>100</x></position>"
      "<spawnPosition><x>20</x><y>2</y><z>3</z></spawnPosition></CompanionActivator></companionActivator>");
  Begin();
  const Ref<CONPlayerControlls> companion = race->playerManager->companionControlls;
  // The friend exists from the start but stays inactive until the car reaches the activator at
  // 100.
  EXPECT_FALSE(companion->node->IsActive());
  MoveCarTo(100);
  ASSERT_TRUE(RunUntil([&] { return companion->node->IsActive(); }, 0.2));
  RunFrames(2);
  Kill(companion);
  RunToResult();
  EXPECT_EQ(race->Result()->reason, Ending::Support);
}

TEST_F(RaceTest, AMissionLeftWhileTheCarIsDyingDoesNotHauntTheNext) {
  WriteMission("{}");
  Begin();
  Kill(car);
  // No frame runs after the kill, so the level is reloaded while the car is still dying.
  // PlayerBooster is static and would carry over into the new mission if nothing cleared it.
  Begin();
  EXPECT_FALSE(MANBaseManager::PlayerBooster);
}

TEST_F(RaceTest, TheTimeScaleNeverReachesZeroAndFocusLossPauses) {
  WriteMission("{}");
  Begin();
  race->SetTimeScale(0);
  RunFrames(1);
  // A request for 0 becomes the smallest positive scale, so a scale of exactly 0 is left to the
  // pause below. At the other end, 5 is cut to MAXTIMESCALE.
  EXPECT_EQ(Time::Scale(), kSmallestPositive);
  race->SetTimeScale(5);
  RunFor(1);
  EXPECT_EQ(Time::Scale(), MANBaseManager::MAXTIMESCALE);

  Application::SetFocus(false);
  race->SetTimeScale(0.5f);
  RunFrames(2);
  EXPECT_EQ(MANGameManager::CurrentState(), MANGameManager::eStates::Pause);
  // The pause stops the clock but leaves the manager's own scale alone, and the 0.5 asked for
  // without focus is not taken up.
  EXPECT_EQ(std::tuple(Time::Scale(), race->TimeScale()), std::tuple(0, MANBaseManager::MAXTIMESCALE));
}

TEST_F(RaceTest, AMissingBossDialogueLeavesTheTimeRunning) {
  // Type 99 is far beyond the two rows written below, so the last row, the Buggy, is used. The
  // bossOrder of 1 leads to the dialogue named "boss 1".
  WriteMission(R"({"task": "KillBoss", "bossOrder": 1})",
               "<enemies><EnemyActivator><type>99</type><isBoss>true</isBoss><loc><x>100</x></loc></"
               "EnemyActivator></enemies>");
  // The file is there but has another type, which counts as having no dialogue.
  WriteContent("Config/Dialogues/DLGboss 1.json", R"({"type": "Other"})");
  WriteContent("Config/CNFDefficileLevel.json", R"({"type": "SCRDefficileLevel", "Items": [{},
      {"go": "@Cars/Enemy/Buggy", "Units": [{"hp": 1e6}]}]})");
  ExpectError("there is no dialogue \"boss 1\"");
  Begin();
  MoveCarTo(100);
  RunFor(0.5);
  EXPECT_EQ(race->enemyManager->CountEnemies(), 1) << "a row beyond the table means its last";
  EXPECT_GT(Time::Scale(), 1);
}

// Loses a mission in boss car 6, which cools it down, and asks for a restart.
class BossCarRestTest : public MissionTest {
 protected:
  void LoseInCar6AndRestart(std::string_view row) {
    WriteContent("Garage/GarageScene.scene.json", R"({"children": []})");
    WriteMission(row);
    Save::shop().cars.at(6) = {.bought = true, .isSpecialCar = true};
    // The car to fall back on while car 6 rests; it shows up as Car00 after the restart.
    Save::progressGame().choosenNoBossCar = 0;
    Save::progressGame().choosenCar = 6;
    Begin();
    EXPECT_EQ(race->playerControlls->node->name, "Car06");
    race->OnTaskState(false, Ending::Dead);
    RunToResult();
    EXPECT_TRUE(Save::shop().cars.at(6).IsCoolingDown());
    LogicHUDController::Instance()->SetValue("Reset");
    // Waits only for the change of scene, not for a mission, because one of the callers ends up in
    // the garage.
    ASSERT_TRUE(RunUntil([] { return !MANGameManager::transiting; }));
  }
};

TEST_F(BossCarRestTest, ARestartIsInTheUsualCar) {
  LoseInCar6AndRestart("{}");
  EXPECT_EQ(Scenes::Active(), "Road");
  ASSERT_TRUE(
      RunUntil([] { return MANBaseManager::Instance() && MANBaseManager::Instance()->playerControlls; }));
  EXPECT_EQ(MANBaseManager::Instance()->playerControlls->node->name, "Car00");
}

TEST_F(BossCarRestTest, ARestartOfAMissionThatNeedsTheCarOpensTheGarageOnIt) {
  // With onlyOneCar no other car may take the place of number 6, so the restart cannot fall back
  // on Car00 and goes to the garage instead.
  LoseInCar6AndRestart(R"({"onlyOneCar": true, "needCar": 6})");
  EXPECT_EQ(Scenes::Active(), "GarageScene");
  EXPECT_EQ(GUIGarageModel::LoadToCar, 6);
  EXPECT_EQ(MANGameManager::CurrentState(), MANGameManager::eStates::Garage);
}

TEST_F(BossCarRestTest, ACarChosenWhileItRestsStaysBehind) {
  WriteMission("{}");
  // A next play one minute ahead makes the car rest without a lost mission before it.
  Save::shop().cars.at(6) = {
      .bought = true, .isSpecialCar = true, .timeNextPlay = Clock::UtcNow().AddMinutes(1)};
  Save::progressGame().choosenCar = 6;
  Begin();
  EXPECT_EQ(race->playerControlls->node->name, "Car00");
  // The choice itself is changed in the save, not just the car for this one mission.
  EXPECT_EQ(Save::progressGame().choosenCar, 0);
}

TEST_F(RaceTest, AnUnreadableLevelFileLeadsBackToTheHub) {
  // The tag is never closed, so the level file is not well-formed XML. Begin is not used, since it
  // would wait for a mission that never gets under way.
  WriteMission("{}", "<broken>");
  ExpectError("XMLInfo/EnemiesXML/Road.xml");
  ExpectError("returning to the hub");
  ASSERT_TRUE(MANLevelBuilder::LoadLevel(0, LevelType::normal, false));
  EXPECT_TRUE(RunUntil([] { return Scenes::Active() == "CrossMenu" && !MANGameManager::transiting; }));
}

TEST_F(RaceTest, TheTutorialIsNeverPlayedAsAnEventMission) {
  // TypeLevel is static and keeps the event type from an earlier load, so LoadTutorial has to set
  // it back.
  MANLevelBuilder::TypeLevel = LevelType::zovorevad;
  MANLevelBuilder::LoadTutorial();
  EXPECT_EQ(MANLevelBuilder::TypeLevel, LevelType::normal);
}

// A developer opens a level scene with no mission chosen; the scene then lays out its own start and finish.
TEST_F(RaceTest, ALevelOpenedWithoutAMissionPlaysTheEntryThatItsMarkerNames) {
  WriteMission("{}");
  // Pairs of the marker's number and the expected entry. Markers count from 1 and entries from 0,
  // so 3 gives 2, while -1 and 1 both give 0.
  for (const auto [showLevel, entry] : {std::pair{-1, 0}, {1, 0}, {3, 2}}) {
    const std::string scene = fmt::format("Bare{}", showLevel);
    WriteContent(scene + ".scene.json", fmt::format(R"({{"children": [
        {{"name": "Mission", "template": "Levels/Frames/Race"}}, {{"name": "Entry", "ObjectInXmlActive": {{"showLevel": {}}}}},
        {{"name": "Start", "tag": "Start", "position": [40, 1, 0]}}, {{"name": "Finish", "tag": "Finish", "position": [400, 0, 0]}},
        {{"name": "Ground", "layer": "Ground", "BoxCollider": {{"centre": [200, -1, 0], "size": [600, 2, 40]}}}}]}})",
                                                    showLevel));
    MANLevelBuilder::taskId = -1;
    ASSERT_TRUE(MANGameManager::LoadLevelScene(scene, false, true));
    ASSERT_TRUE(RunUntil([] { return !MANGameManager::transiting; }));
    ASSERT_TRUE(RunUntil([] { return MANBaseManager::Instance()->IsUnderWay(); }));
    EXPECT_TRUE(MANLevelBuilder::testScene);
    EXPECT_EQ(std::tuple(MANBaseManager::taskId, MANBaseManager::difficulty), std::tuple(0, entry))
        << showLevel;
  }
}

TEST_F(RaceTest, SurvivalRunsEveryWaveListInTurnAndGrowsHarderAfterEachRound) {
  // The null takes out the race manager that the template brings, so that the endless one can
  // stand in its place. It must still pass Begin's cast to MANRaceManager.
  WriteMission(R"({"task": "DeatchMatch"})", "", R"({"MANRaceManager": null, "MANEndlessMatch": {
      "possiblePositions": [[200, 2, 9], [300, 2, 9]], "startPosition": ".", "delayWave": 0.5, "waves": [
        {"waves": {"carId": 0, "beginLevel": 1}}, {"waves": {"carId": 1, "beginLevel": 1}}, {"waves": {"carId": 2, "beginLevel": 1}}]}})");
  Save::progressGame().playedDM = 3;
  Begin();
  ASSERT_TRUE(RunUntil([&] { return race->enemyManager->CountEnemies() == 5; }));
  std::vector<std::pair<int, int>> came;
  for (const auto& enemy : race->enemyManager->AllEnemies())
    came.emplace_back(enemy->difficultyItem, enemy->difficulty);
  // Each pair is a carId and its difficulty. After the third list the first comes round again, one
  // level harder. Nobody was killed, so the waves follow the delay and do not wait for the field
  // to clear.
  EXPECT_EQ(came, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}));

  race->OnPlayerFail(Ending::Fuel);
  // Read right after the failure and compared with the best time later, so the count must stand
  // still while the mission runs on to its result.
  const float survived = race.As<MANEndlessMatch>()->SurvivalTime();
  RunToResult();
  // Survival ends as a win even when the fuel runs out, but the level itself is not marked as won.
  EXPECT_TRUE(race->Result()->won);
  EXPECT_EQ(Save::progressGame().bestTime, survived);
  EXPECT_FALSE(Save::levels().GetLevelByID(0)->won);
}

TEST_F(RaceTest, EvasionTrafficStopsComingOnceThePlayerIsOverTheFinishLine) {
  WriteMission("{}", "", R"({"MANRaceManager": null, "MANEndlessEvasionLevel": {"_delay": 0.5,
      "allStacks": [{"allPossible": [{"circuit": "Route"}]}]}, "children": [{"name": "Route",
      "position": [600, 1, 4], "WaypointCircuit": {"points": [[0, 0, 0], [-400, 0, 0]]}}]})");
  Begin();
  const auto traffic = [] {
    return std::ranges::count_if(FindAll<CONEnemyControllerWaypoint>(),
                                 [](const auto& car) { return car->node->IsActive(); });
  };
  ASSERT_TRUE(RunUntil([&] { return traffic() >= 2; }, 5));
  MoveCarTo(401);
  RunFrames(2);
  const auto atTheLine = traffic();
  // More than two delays of 0.5, so at least two more cars would have come if the traffic had gone
  // on.
  RunFor(1.2);
  EXPECT_EQ(traffic(), atTheLine);
}

TEST_F(RaceTest, DecorShowsNearTheCarByItsOwnOrTheCommonRadiusAndAnEmptyListDoesNothing) {
  WriteMission("{}");
  Begin();
  // A component with no list at all, left in the scene so that it runs through all the frames
  // below.
  Build(R"({"RadiusDisableDecor": {}})");
  const Ref<Node> decor = Build(R"({"children": [{"name": "Shack", "position": [120, 0, 0]},
      {"name": "Tower", "position": [200, 0, 0]}], "RadiusDisableDecor": {"listObject": [
      {"obj": "Shack", "objCenter": "Shack", "radius": 10}, {"obj": "Tower", "objCenter": "Tower", "radius": 110}]}})");
  const Ref<Node> shack = decor->FindChild("Shack"), tower = decor->FindChild("Tower");
  const auto shown = [&] {
    RunFrames(2);
    return std::pair(shack->IsActive(), tower->IsActive());
  };
  MoveCarTo(100);
  // From 100 the shack is 20 away and the tower 100. The common radius takes in the first and not
  // the second.
  EXPECT_EQ(shown(), std::pair(true, false));
  decor->Get<RadiusDisableDecor>()->moreRadisOn = true;
  // Now each object's own radius counts: 10 is too short for the shack at 20, and 110 reaches the
  // tower at 100.
  EXPECT_EQ(shown(), std::pair(false, true));
  MoveCarTo(190);
  EXPECT_EQ(shown(), std::pair(false, true));
  decor->Get<RadiusDisableDecor>()->moreRadisOn = false;
  // From 190 the tower is 10 away and the shack 70, so both ways agree. The common radius must lie
  // between 20 and 70 for these checks to hold.
  EXPECT_EQ(shown(), std::pair(false, true));
}

}  // namespace
}  // namespace karvoss
