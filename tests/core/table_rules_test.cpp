/*
 * Puts a folder of deliberately broken tables behind the packaged content, runs the content checks
 * once and searches the collected log for each expected fault. The files and the list of faults
 * belong together, so a change to one usually needs a change to the other. The order matters: the
 * files are written and mounted first, then the listener is set up, and only then do the checks
 * run.
 */
#include <gmock/gmock.h>

#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/resources/content_checks.h"
#include "platform/resources/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/text/languages.h"

namespace karvoss {
namespace {

// As the game declares the keys that it writes itself; only this one has no text.
const CodeText kUnwritten{"Nobody wrote this"};

TEST(TableRules, EachBrokenRuleIsReportedWithItsPlace) {
  // Several faults come from how entries meet. Missions 1 and 2 open each other, so neither can
  // start, and 2 is also a daily one; location 2 holds nothing but the boss mission. The date is
  // 30 February. For "blank.one" a lone space and a copy of the key itself both count as not
  // written.
  const std::map<std::string, std::string> files = {
      {"Config/CNFTasksRelations.json", R"({"type": "SCRTasksRelations", "tasks": [
          {"id": 0, "name": "L1", "idLocation": 1, "rewards": [{"TypeReward": "Box"}]},
          {"id": 1, "name": "L1", "idLocation": 2, "task": "KillBoss", "bossOrder": 1, "openBy": [2]},
          {"id": 2, "name": "L1", "idLocation": 1, "dailyTask": true, "openBy": [1]}]})"},
      {"Config/CNFTaskBossEvents.json",
       R"({"type": "SCRTasksRelations", "tasks": [{"id": 1, "openBy": [5]}]})"},
      {"Config/CNFDailyTasks.json", R"({"type": "SCRDailyTasks"})"},
      {"Config/CNFFinishCoef.json", R"({"type": "SCRGamePlus"})"},
      {"Config/CNFDisableWinter.json",
       R"({"type": "SCRCrossmenuDisableWinter", "_date": {"day": 30, "month": 2, "year": 2027}})"},
      {"defaultGameData.json", "{}"},
      {"Languages/en-US/extra.json", R"({"lonely": "Only here", "* Hours": "* hrs", "blank.one": " "})"},
      {"Languages/es-ES/extra.json", R"({"blank.one": "blank.one"})"}};
  // Each entry is only a part of a message, so further messages and their order do not matter.
  // CNFMineConfig is reported though no file above replaces it: breaking one table can bring up a
  // fault under the name of another. The last entry repeats the text of kUnwritten.
  const char* faults[] = {"CNFTasksRelations, mission 0: \"Box\" is no kind of reward",
                          "mission 1: idCarOpen must be a boss car",
                          "mission 1: the daily mission 2 must not be a prerequisite",
                          "mission 2 can never be unlocked",
                          "location 2 has no ordinary mission",
                          "CNFTaskBossEvents, mission 1: ids of events start at 1000",
                          "CNFTaskBossEvents, mission 1: this table has no mission 5",
                          "CNFMineConfig: the campaign has no mission",
                          "there is no task of the kind FuelUsed",
                          "CNFFinishCoef: is missing",
                          "CNFDisableWinter: there is no such date",
                          "there is no price car13_up_fuel4_time",
                          "\"lonely\" is missing in es-ES",
                          "\"* Hours\" is \"* hr\" in another file",
                          "\"blank.one\" is not written in en-US",
                          "\"blank.one\" is not written in es-ES",
                          "\"Nobody wrote this\" that code asks for is missing in en-US"};

  Profile::OpenTemporary();
  std::vector<std::filesystem::path> folders = Resources::PackagedFolders();
  folders.push_back(Profile::File("content"));
  // The content folder was added last, so back() is the one written to, and the packaged folders
  // stay as they are.
  for (const auto& [name, text] : files) WriteFileAtomically(folders.back() / name, text);
  Resources::Mount(folders);

  std::string report;
  // The callback holds the report by reference, so the string has to be declared first and outlive
  // the listener. The line break after each entry keeps a fault from matching across two messages.
  const LogListener listener([&report](const LogEntry& entry) { report += entry.Text() + "\n"; });
  Log::SetEcho(Log::Echo::Nothing);
  ContentChecks::Run();
  Application::ShutDown();
  // EXPECT instead of ASSERT, so that one run names all the faults that were not reported.
  for (const char* fault : faults) EXPECT_NE(report.find(fault), std::string::npos) << fault;
}

}  // namespace
}  // namespace karvoss
