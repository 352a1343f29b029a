/*
 * Changes the game's records, restarts the game in the same process and checks what is read back
 * from a whole, damaged, missing, reset or absurd save. The fixture starts the game before the
 * test body runs, so a test begins from a first run. PlayAWhile fills the records, Stored saves
 * them and returns their texts by key, and RestartWithDamaged cuts one text short and starts the
 * game on it. All three work on the same settings and live records, so the order of quitting,
 * editing a text and starting decides what a test sees.
 */
#include "core/core_test.h"

#include "core/save/achievements.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/save/mine.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"
#include "platform/text/format.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kShopKey = "ProgressCokies+Shop+_shop";
const std::string kProgressKey = "ProgressCokies+ProgressGame+_progress";
// The tests take these keys apart at the plus signs. The middle part is the root element of the
// stored text and the last part is the name used in the error message: "ProgressCokies+Mine+_mine"
// gives "<Mine>" and "_mine". The four Levels records share a root, so only the last part tells
// them apart.
const std::vector<std::string> kKeys = {kShopKey,
                                        "ProgressCokies+Levels+_levels",
                                        "ProgressCokies+Levels+_levelsNGPlus",
                                        "ProgressCokies+Levels+_levelBossCar",
                                        "ProgressCokies+Levels+_levelZovorevad",
                                        kProgressKey,
                                        "ProgressCokies+Achievements+_achivs",
                                        "ProgressCokies+DailyTasks+_allTasks",
                                        "ProgressCokies+GameMission+_gameMission",
                                        "ProgressCokies+HalloweenEventMission+_halloween",
                                        "ProgressCokies+Mine+_mine"};

class SaveTest : public CoreTest {
 protected:
  using Texts = std::map<std::string, std::string>;

  SaveTest() { GlobalGame::Init(); }

  // A save that the fix-ups have seen.
  void PlayAWhile() {
    Win(0);
    Win(1);
    Save::shop().SetMoney(700, "", "");
    Save::shop().AddPremMoney(12, "", "");
    Append(Save::shop().upgrades,
           {.car = 1, .key = "Armor", .timerStart = Clock::UtcNow(), .totalTime = 0.1f});
    // The chosen car has to be a bought one, or the restart below would not keep the choice.
    Car(1).bought = true;
    Progress().choosenCar = 1;
    // The fraction of a second and the far year are there to be lost in a round trip through text;
    // ARestartChangesNothing compares the time exactly.
    Progress().TimeCloseMegaPack = {DateTime(), Clock::UtcNow().AddYears(1000).AddSeconds(0.1234567)};
    Progress().score = 99;
    for (const int id : {1000, 1001}) Save::levelBossCar().GetLevelByID(id)->won = true;
    Save::zovorevad().GetLevelByID(0, LevelType::zovorevad)->won = true;
    // This restart lets the fix-ups make their changes now, so that a later restart has none left
    // to make and the texts can be compared whole.
    ComeBackAfter(0);
  }

  static Texts Stored() {
    // The settings hold the texts of the last save, not the live records, so a save has to come
    // before they are read.
    Save::Save();
    Texts texts;
    for (const std::string& key : kKeys) texts[key] = Settings::GetString(key);
    return texts;
  }

  // With no good copy to mend it from.
  void RestartWithDamaged(const std::string& key) {
    // Quitting saves, so it comes first: done after the steps below, it would write a whole record
    // over the cut one and make a new good copy.
    Restart();
    std::filesystem::remove(Profile::File("settings.db.good"));
    // Forty characters keep the opening of the text but lose its closing tags, so it cannot be
    // parsed.
    const std::string cut = Settings::GetString(key).substr(0, 40);
    Settings::SetString(key, cut);
    ExpectError("Deserialization save error");
    ExpectError("error read save " + Split(key, '+').back());
    GlobalGame::Init();
    // The unreadable text is kept under a key of its own, because the fresh record will be saved
    // under the old one.
    EXPECT_EQ(Settings::GetString(Save::KeyOfUnreadable(key)), cut);
  }
};

TEST_F(SaveTest, AFirstRunStartsANewGame) {
  EXPECT_EQ(std::ranges::count_if(Save::shop().cars, &Save::Shop::Car::bought), 1);
  EXPECT_TRUE(Car(0).bought);
  EXPECT_EQ(Car(10).CountUpgrades(), 16);
  EXPECT_TRUE(Car(5).isSpecialCar);
  EXPECT_EQ(Progress().controls, 1);
  EXPECT_EQ(Progress().startDate, Clock::UtcNow());
  EXPECT_THAT(Activated(), ElementsAre(0));
  EXPECT_THAT(Activated(Save::levelNGPlus()), ElementsAre(0));
  EXPECT_THAT(Activated(Save::levelBossCar()), ElementsAre(1000, 1002));
  EXPECT_EQ(Save::Daily().beginDate, Clock::Today());
  EXPECT_EQ(Save::gamesMission().dayTask + Save::gamesMission().gameDays, 0);
}

TEST_F(SaveTest, ASceneLoadPutsTheElevenRecordsOnDiskWithinASecond) {
  Save::shop().AddPremMoney(12, "", "");
  // Nothing here calls Save::Save: the scene load has to bring the save about, and RunFor(1)
  // allows the write its second.
  Scenes::Load("Empty", LoadMode::Additive);
  RunFor(1);
  // A store opened on the file shows what reached the disk, where Settings would show what this
  // process holds.
  const SettingsStore::Values disk = SettingsStore(Profile::File("settings.db")).All();
  for (const std::string& key : kKeys) EXPECT_THAT(disk.at(key), HasSubstr("<" + Split(key, '+')[1] + ">"));
  // Matching the end of the text proves that it was written through to its closing tag.
  EXPECT_THAT(disk.at(kShopKey), testing::EndsWith("<premMoney>12</premMoney>\n</Shop>\n"));
  EXPECT_THAT(disk.at(kProgressKey), testing::EndsWith("<CountFuel>15</CountFuel>\n</ProgressGame>\n"));
}

TEST_F(SaveTest, ARestartChangesNothing) {
  PlayAWhile();
  const Texts before = Stored();
  ComeBackAfter(0);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Save::shop().money, 700);
  EXPECT_EQ(Save::achivs().Magnat.currentCount, 700);
  EXPECT_EQ(Progress().TimeCloseMegaPack.at(1), Clock::UtcNow().AddYears(1000).AddSeconds(0.1234567));
}

TEST_F(SaveTest, OneDamagedRecordCostsOnlyThatRecord) {
  PlayAWhile();
  // The wallet's loss also takes back the choice of a car that was in it.
  Progress().choosenCar = 0;
  const Texts sound = Stored();
  for (const std::string& damaged : kKeys) {
    // The game of the previous round is quit before the sound texts are put back, or its save on
    // quitting would replace them.
    Restart();
    for (const auto& [key, text] : sound) Settings::SetString(key, text);
    RestartWithDamaged(damaged);
    for (const auto& [key, text] : Stored()) {
      if (key != damaged) EXPECT_EQ(text, sound.at(key)) << key << " after the loss of " << damaged;
    }
    EXPECT_TRUE(Car(Progress().choosenCar).bought) << damaged;
    EXPECT_FALSE(Activated().empty()) << damaged;
  }
}

TEST_F(SaveTest, LostGeneralProgressIsRebuiltFromTheOtherRecords) {
  PlayAWhile();
  RestartWithDamaged(kProgressKey);
  EXPECT_TRUE(Progress().progressSet && Progress().TutorialPassed && Progress().CrossmenuPassed &&
              Progress().showFirstGarage);
  // PlayAWhile won boss car missions 1000 and 1001 and zovorevad mission 0. Each event comes back
  // as 1, though the first had two wins.
  EXPECT_EQ(Progress().levelBossCarEvent, 1);
  EXPECT_EQ(Progress().wonZovorevadMission, 1);
  EXPECT_EQ(Progress().countFuel, 20);
}

TEST_F(SaveTest, MissingGeneralProgressStillMeansANewGame) {
  PlayAWhile();
  Restart();
  // An absent record is treated unlike a damaged one: nothing is rebuilt, and the money and
  // missions still stored are dropped too. The key is removed after the restart, since quitting
  // would write it again.
  Settings::Remove(kProgressKey);
  EXPECT_EQ(Save::shop().money, 0);
  EXPECT_THAT(Activated(), ElementsAre(0));
}

TEST_F(SaveTest, AResetKeepsRecordsAndConsentAndLeavesAFullTank) {
  PlayAWhile();
  Progress().showTutorial = false;
  Progress().GDPRShow = 1;
  Progress().TutorialPassed = true;
  // The handle is taken before the reset and still reads as won after it, while Mission(1) does
  // not. The reset must therefore put new missions in place of the old ones, not clear objects
  // that a screen may hold.
  const Saved<Save::Levels::LevelsItem> heldByAScreen = Save::levels().GetLevelByID(1);
  Save::ResetProgress();

  EXPECT_EQ(Save::shop().money + Save::shop().premMoney + Progress().choosenCar, 0);
  EXPECT_TRUE(Save::shop().upgrades.empty() && Save::Mines().items.empty() &&
              Save::zovorevad().levelTasks.empty());
  EXPECT_FALSE(Car(1).bought || Progress().TutorialPassed || Mission(1).won);
  EXPECT_TRUE(heldByAScreen->won);
  EXPECT_EQ(Progress().countFuel, 15);
  EXPECT_EQ(GlobalGame::Instance()->maxCapacity, 15);
  EXPECT_EQ(Save::achivs().Magnat.currentCount, 700);
  EXPECT_TRUE(Progress().score == 99 && Progress().GDPRShow == 1 && !Progress().showTutorial);
}

TEST_F(SaveTest, AWellFormedButAbsurdSaveIsBroughtWithinLimits) {
  PlayAWhile();
  Save::shop().money = -7;
  // The lowest int has no positive counterpart, so a limit that worked by changing the sign would
  // fail on it.
  Save::shop().premMoney = std::numeric_limits<int>::min();
  Car(1).armorProgress = 999;
  Save::shop().upgrades.front()->car = -1;
  Progress().choosenCar = 999;
  Progress().controls = 13;
  Progress().countFuel = -1;
  // The list becomes 0, 1, 0. After the restart each id from 0 to 11 must be there once, with the
  // win of mission 1 kept.
  auto& missions = Save::levels().levelTasks;
  missions.resize(2);
  missions.push_back(std::make_shared<Save::Levels::LevelsItem>(*missions.front()));  // A second mission 0.
  Append(Save::Mines().items, {.idMine = 77});
  Save::achivs().Magnat.name = "nonsense";
  Save::gamesMission().dayTask = 13;
  Save::gamesMission().GetMission(SCRDailyMission::eTypeTask::MissionPassed)->CountComplited = 13;
  ComeBackAfter(0);

  EXPECT_EQ(Save::shop().money + Save::shop().premMoney + Progress().choosenCar, 0);
  EXPECT_EQ(Car(1).armorProgress, Save::Shop::Car::kHighestLevel);
  EXPECT_THAT(Save::shop().upgrades, testing::IsEmpty());
  EXPECT_THAT(Progress().controls, testing::AllOf(testing::Ge(0), testing::Le(2)));
  EXPECT_GE(Progress().countFuel, 0);
  std::vector<int> ids;
  for (const auto& mission : Save::levels().levelTasks) ids.push_back(mission->id);
  EXPECT_THAT(ids, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_TRUE(Mission(1).won);
  EXPECT_EQ(Save::achivs().Magnat.name, "Magnat");
  EXPECT_EQ(Save::achivs().Magnat.currentCount, 700);
  EXPECT_NO_THROW(Save::gamesMission().HasCompliteGameMission());
  // With missions 0 and 1 won, the open ones are 2 and 4, although both were cut from the list and
  // had to be made again.
  EXPECT_THAT(Activated(), ElementsAre(2, 4));
  EXPECT_THAT(Save::Mines().items,
              testing::Each(testing::Pointee(testing::Field(&Save::Mine::MineItem::idMine, 0))));
}

TEST_F(SaveTest, ARicherCloudCopyIsAnnounced) {
  int heard = 0;
  // Adding the flag, not 1, checks the order as well: the count reaches 1 only if HasCloud is
  // already set when the callback runs.
  Save::OnCloudSaveAvailable += Callback<>::Unowned([&heard] { heard += Save::HasCloud; });
  GameWrapper::OnAvailableSaveFound();
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace karvoss
