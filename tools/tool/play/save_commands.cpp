// Reading and preparing the save and the game's state.
#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/save/achievements.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "core/text/man_localization_manager.h"
#include "platform/maths/random.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "tool/play/playthrough.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

using Save = ProgressCokies;
using Visitor = FunctionRef<void(const TypeInfo&, void*)>;

// A part of the save with its type erased: the address of the live object and the description
// needed to walk it. It owns and copies nothing, so writing through it changes the game's own
// state. The constructor is implicit so that the table in Records can list the objects themselves.
struct Record {
  template <Described T>
  Record(T& record) : type(&TypeOf<T>()), address(&record) {}

  const TypeInfo* type;
  void* address;
};

// Built anew on each call, so the addresses are those of the moment and none is kept across a
// restart. The map also fixes the order in which ScrambleSave draws its random numbers.
std::map<std::string, Record> Records() {
  return {{"shop", Save::shop()},
          {"levels", Save::levels()},
          {"levelNGPlus", Save::levelNGPlus()},
          {"levelBossCar", Save::levelBossCar()},
          {"zovorevad", Save::zovorevad()},
          {"progressGame", Save::progressGame()},
          {"achivs", Save::achivs()},
          {"Daily", Save::Daily()},
          {"gamesMission", Save::gamesMission()},
          {"HalloweenEvent", Save::HalloweenEvent()},
          {"Mines", Save::Mines()}};
}

Record RecordNamed(const std::string& name) {
  if (!Records().contains(name)) throw Failure("the save has no record \"{}\"", name);
  return Records().at(name);
}

// A number is a position in a list, or a mission's id in a list of missions.
void Descend(const TypeInfo& type, void* value, std::span<const std::string> path, Visitor visit) {
  if (path.empty()) return visit(type, value);
  const std::optional<int> number = ParseInt(path.front());
  const auto onwards = [&](const TypeInfo& inner, void* part) {
    Descend(inner, part, path.subspan(1), visit);
  };
  if (type.kind == TypeInfo::Kind::Shared) {
    // Passes the whole path on, since a Shared is no level of its own: a script names what it
    // holds as if it were there directly.
    type.visitItem(value, 0, [&](void* record) { Descend(type.element(), record, path, visit); });
  } else if (number && type.kind == TypeInfo::Kind::List && *number < static_cast<int>(type.size(value))) {
    type.visitItem(value, *number, [&](void* item) { onwards(type.element(), item); });
  } else if (number && *type.type == typeid(Save::Levels)) {
    onwards(TypeOf<Save::Levels::LevelsItem>(), &*static_cast<Save::Levels*>(value)->GetLevelByID(*number));
  } else if (const FieldInfo* field = type.table ? type.table().FindField(path.front()) : nullptr) {
    field->Edit(value, [&](void* member) { onwards(*field->type, member); });
  } else {
    throw Failure("the save has no \"{}\" there", path.front());
  }
}

// "levels.12.won" splits into three: "levels" picks the record, then Descend takes 12 as a
// mission's id and looks for "won" among that mission's fields. A record's name alone visits the
// whole record.
void VisitSaved(Words& words, Visitor visit) {
  const std::vector<std::string> path = Split(words.Text(), '.');
  const Record record = RecordNamed(path.front());
  Descend(*record.type, record.address, std::span(path).subspan(1), visit);
}

Json ReadSaved(Words& words) {
  Json found;
  VisitSaved(words, [&](const TypeInfo& type, void* value) { found = WriteJson(type, value); });
  return found;
}

void WriteSaved(Words& words) {
  // The value is taken from the words only when the path has been found, so a wrong path is what
  // fails first.
  VisitSaved(words, [&](const TypeInfo& type, void* value) { ReadJson(type, value, words.Value()); });
}

Json AbsurdValue(const TypeInfo& type) {
  const auto anyOf = [](const Json::Array& values) {
    // Relies on the upper end of Range being left out; otherwise the index could run past the
    // array.
    return values[Random::Range(0, static_cast<int>(values.size()))];
  };
  // Goes by the exact type and comes before the tests of kind, so that a date gets a date that can
  // still be parsed. A leaf that is no date, bool or string gets one of the whole numbers at the
  // end.
  if (*type.type == typeid(DateTime)) return anyOf({"0001-01-01", "9999-12-31"});
  if (type.kind == TypeInfo::Kind::Bool) return anyOf({true, false});
  if (type.kind == TypeInfo::Kind::String) return "nonsense";
  return anyOf({std::numeric_limits<int>::min(), -7, -1, 13, 999, std::numeric_limits<int>::max()});
}

// Well-formed, but with about one value in so many out of all range and one list in so many cut short.
void Scramble(const TypeInfo& type, void* value, int oneIn) {
  // With 20, about one value in twenty is hit; with 1, all are. The number is drawn for records
  // too, though a hit there changes nothing by itself.
  const bool isHit = Random::Range(0, oneIn) == 0;
  if (type.IsLeaf()) {
    if (isHit) ReadJson(type, value, AbsurdValue(type));
  } else if (type.kind == TypeInfo::Kind::Record) {
    for (const FieldInfo& field : type.table().fields)
      field.Edit(value, [&](void* member) { Scramble(*field.type, member, oneIn); });
  } else {
    // Cut before the loop, which then scrambles only the items that are left: 10 become 3, and 2
    // become none.
    if (isHit && type.kind == TypeInfo::Kind::List) type.resize(value, type.size(value) / 3);
    for (size_t i = 0; i < type.size(value); ++i)
      type.visitItem(value, i, [&](void* item) { Scramble(type.element(), item, oneIn); });
  }
}

void ScrambleSave(Words& words) {
  const int oneIn = words.Value().AsInt();
  for (const auto& [name, record] : Records()) Scramble(*record.type, record.address, oneIn);
}

void SkipTutorials(Words&) {
  // Before the save is loaded, since that is when the consent question is scheduled.
  Settings::SetInt("karvossGDPR", 1);
  Save::ProgressGame& game = Save::progressGame();
  // Only the flags are set; no tutorial is run and nothing that goes with one is given.
  game.TutorialPassed = game.CrossmenuPassed = game.takeTutorialBoosters = game.showPoliticks = true;
  game.TutorialSaloonMission = game.TutorialSaloonReward = game.TutorialMapStart = true;
  game.showFirstGarage = game.showCollectCar = true;
  game.GDPRShow = 0;
}

// Books the story missions up to that id as won and rewarded, without paying anything.
void WinUpTo(Words& words) {
  const double lastId = words.Number();
  for (const SCRTasksRelations::TaskItem& row : ConfigLoader::TaskRelations()->tasks) {
    // Skips instead of stopping, so the rows need not be sorted by id.
    if (row.id > lastId || row.dailyTask || row.task == TaskType::DeatchMatch) continue;
    Save::Levels::LevelsItem& mission = *Save::levels().GetLevelByID(row.id);
    mission.opensBy.clear();
    mission.activatedLevel = false;
    mission.isOpen = mission.won = mission.winRewardSalon = mission.tookThePrize = true;
    // Both counters get the same number, so the rewards are booked as far as the wins are.
    mission.countWon = mission.rewardBluePrint = row.TakesThreeWins() ? Save::Levels::kLastBoxStep : 1;
    // These two come after the fields above, so that whatever they look up about this mission
    // already shows it as won.
    Save::levels().CheckActivatedAfterWon(row.id, LevelType::normal);
    Save::Mines().CheckOpenMine(row.id);
  }
}

Json ReadStored(Words& words) {
  const std::string key = words.Text();
  // A key that is not there gives an empty Json, which a script can tell from a stored empty text.
  return Settings::HasKey(key) ? Settings::GetString(key) : Json();
}

void WriteStored(Words& words) {
  // Taken in a statement of its own because C++ does not fix the order in which arguments are
  // evaluated, and the key comes first in the script.
  const std::string key = words.Text();
  Settings::SetString(key, words.Text());
}

// Turns over the bits of every occurrence of the text, so that whatever holds it can no longer be read.
void FlipBytes(const std::filesystem::path& file, const std::string& text) {
  std::string bytes = ReadWholeFile(file).value();
  int flipped = 0;
  for (size_t at = bytes.find(text); at != std::string::npos;
       at = bytes.find(text, at + text.size()), ++flipped) {
    // 'A' (0x41) becomes 0xBE, and the file keeps its length. The search goes on behind the
    // flipped text, so matches do not overlap.
    for (size_t place = at; place < at + text.size(); ++place)
      bytes[place] = static_cast<char>(~bytes[place]);
  }
  // Thrown before anything is written, so the file stays as it was.
  if (flipped == 0) throw Failure("\"{}\" is not in {}", text, file.filename().string());
  WriteFileAtomically(file, bytes);
}

// What a player or a failing disk does between two runs: quits as `restart` does, changes a file of the
// profile, and the next frame starts the game on what the disk then holds.
void ChangeProfileFile(Words& words) {
  const std::string name = words.Text();
  const std::filesystem::path file = Profile::File(name);
  // Checked before the game quits, so a bad name leaves the run as it is. The failures further
  // down come when it has already quit.
  if (!IsPlainFileName(name)) throw Failure("\"{}\" is no file of the profile", name);
  Playthrough::Restart();
  // The game must have quit and the store be closed before the file changes, so that the change is
  // not made under a store still in use.
  Profile::CloseStore();
  if (!std::filesystem::is_regular_file(file)) throw Failure("the profile has no file \"{}\"", name);
  // The cast drops the bool that remove returns, which a void function could not return.
  if (words.Skip("delete")) return void(std::filesystem::remove(file));
  if (words.Skip("flip")) return FlipBytes(file, words.Text());
  throw Failure("\"delete\" or \"flip TEXT\" must follow");
}

KV_SCRIPT_QUERY("save", &ReadSaved);
KV_SCRIPT_QUERY("won", [](Words&) -> Json { return Save::levelSave().CountWonLevels(); });
KV_SCRIPT_QUERY("stored", &ReadStored);
// Given by name, so that scripts do not depend on the numbers of the enum.
KV_SCRIPT_QUERY("state", [](Words&) -> Json { return EnumName(MANGameManager::CurrentState()); });
KV_SCRIPT_QUERY("transiting", [](Words&) -> Json { return MANGameManager::transiting; });
KV_SCRIPT_COMMAND("set-save", &WriteSaved);
KV_SCRIPT_COMMAND("set-stored", &WriteStored);
KV_SCRIPT_COMMAND("profile-file", &ChangeProfileFile);
KV_SCRIPT_COMMAND("skip-tutorials", &SkipTutorials);
KV_SCRIPT_COMMAND("scramble-save", &ScrambleSave);
KV_SCRIPT_COMMAND("win-up-to", &WinUpTo);
KV_SCRIPT_COMMAND("language", [](Words& words) {
  MANLocalizationManager::Instance()->SaveNextAvailableLanguage(words.Text());
});

}  // namespace
}  // namespace karvoss
