/*
 * Collects messages about the save in one window. They come from two sides: TellOfLoading turns
 * the outcome of the loading into paragraphs, and a system at the end of each frame asks the store
 * about failed writes. Loading messages are also kept in the settings until Close removes them,
 * while write failures are remembered only in memory. Storing and removing the text merely set
 * `writeDue`; a second end-of-frame system then flushes the settings.
 */
#include "core/save/save_notice.h"

#include <set>

#include "core/text/man_localization_manager.h"
#include "platform/scene/frames.h"
#include "platform/scene/templates.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

const CodeText kAfresh{"save.afresh"};
const CodeText kAfreshWithoutCopy{"save.afreshWithoutCopy"};
const CodeText kTaken{"save.taken"};
const CodeText kMended{"save.mended"};
const CodeText kRestored{"save.restored"};
const CodeText kLost{"save.lost"};
const CodeText kBehind{"save.behind"};
const CodeText kKept{"save.kept"};
const CodeText kCopyUnkept{"save.copyUnkept"};
const CodeText kUnsaved{"save.unsaved"};
const CodeText kFolderReadOnly{"save.unsaved.readonly"};
const CodeText kFileReadOnly{"save.unsaved.readonlyFile"};
const CodeText kInUse{"save.unsaved.inUse"};
const CodeText kDiskFull{"save.unsaved.full"};
const CodeText kInTheWay{"save.unsaved.inTheWay"};
const CodeText kRefused{"save.unsaved.refused"};

// What the notice said of the loading until the player closed it, so that a game that ends meanwhile says
// it again.
constexpr std::string_view kUnclosedKey = "karvossSaveNotice";

// What each stored field of the save holds, for the player.
const std::map<std::string, CodeText, std::less<>> kParts = {
    {"_shop", CodeText("save.part.wallet")},
    {"_levels", CodeText("save.part.campaign")},
    {"_levelsNGPlus", CodeText("save.part.gamePlus")},
    {"_levelBossCar", CodeText("save.part.tournament")},
    {"_levelZovorevad", CodeText("save.part.zovorevad")},
    {"_progress", CodeText("save.part.progress")},
    {"_achivs", CodeText("save.part.achievements")},
    {"_allTasks", CodeText("save.part.dailyTasks")},
    {"_gameMission", CodeText("save.part.dayMissions")},
    {"_halloween", CodeText("save.part.halloween")},
    {"_mine", CodeText("save.part.mines")}};

// The lookup throws for a field that `kParts` does not list, so a new stored field of the save
// needs an entry there.
std::string Parts(const std::vector<std::string>& fields) {
  std::vector<std::string> names;
  for (const std::string& field : fields) names.push_back(MANLocalizationManager::GetWord(kParts.at(field)));
  return Join(names, ", ");
}

std::set<SettingsStore::Problem> toldProblems;
bool toldOfUnkeptCopy = false;
// Set by whatever changes the stored notice, and cleared by WriteWhenDue.
bool writeDue = false;
KV_RESETS(toldProblems, toldOfUnkeptCopy, writeDue);

std::string Why(SettingsStore::Problem problem) {
  using enum SettingsStore::Problem;
  switch (problem) {
    case FolderReadOnly:
      return FillIn(MANLocalizationManager::GetWord(kFolderReadOnly), Profile::Folder().string());
    case FileReadOnly:
      return FillIn(MANLocalizationManager::GetWord(kFileReadOnly), Profile::File("settings.db").string());
    case InUse: return FillIn(MANLocalizationManager::GetWord(kInUse), Profile::File("settings.db").string());
    case DiskFull: return MANLocalizationManager::GetWord(kDiskFull);
    // Names the journal beside the database, not the database itself, since that is the path the
    // player has to clear.
    case InTheWay:
      return FillIn(MANLocalizationManager::GetWord(kInTheWay),
                    Profile::File("settings.db-journal").string());
    // Takes the refusals that have no text of their own. None does not get here, as the caller
    // tests for it first.
    default: return MANLocalizationManager::GetWord(kRefused);
  }
}

// The store tries a failed write again and again; the player hears of each cause the first time.
void TellOfFailedWrites() {
  const SettingsStore& store = Profile::Store();
  const SettingsStore::Problem problem = store.LastProblem();
  // None is ruled out before the insertion, so it never enters the set. The failures DiskFull,
  // InUse, DiskFull give two paragraphs, not three.
  if (problem != SettingsStore::Problem::None && toldProblems.insert(problem).second)
    SaveNotice::Tell(FillIn(MANLocalizationManager::GetWord(kUnsaved), Why(problem)));
  // The flag is exchanged only once the copy has failed; with the two tests swapped, the first
  // healthy frame would set it and silence the message.
  if (store.GoodCopyFailed() && !std::exchange(toldOfUnkeptCopy, true))
    SaveNotice::Tell(MANLocalizationManager::GetWord(kCopyUnkept));
}

KV_SYSTEM(Phase::EndOfFrame, &TellOfFailedWrites, 1);

// A notice that was told or closed reaches the disk with this frame's changes, not half a second later.
void WriteWhenDue() {
  // The exchange clears the request as it reads it, so several changes in one frame cost a single
  // flush.
  if (std::exchange(writeDue, false)) Settings::Flush();
}

KV_SYSTEM(Phase::EndOfFrame, &WriteWhenDue);

std::vector<std::string> RepairTold(SettingsStore::Repair repair) {
  using enum SettingsStore::Repair;
  switch (repair) {
    case TakenFromGoodCopy: return {MANLocalizationManager::GetWord(kTaken)};
    case MendedFromGoodCopy: return {MANLocalizationManager::GetWord(kMended)};
    case StartedAfresh: return {MANLocalizationManager::GetWord(kAfresh)};
    case StartedAfreshWithoutCopy: return {MANLocalizationManager::GetWord(kAfreshWithoutCopy)};
    default: return {};
  }
}

}  // namespace

KV_REGISTER(SaveNotice);

Ref<SaveNotice> SaveNotice::Instance() {
  static Ref<SaveNotice> instance;
  if (!instance) {
    instance = Instantiate(Templates::Load<SaveNotice>("Logic/SaveNotice"));
    instance->node->KeepAcrossScenes();
  }
  return instance;
}

void SaveNotice::Tell(std::string_view paragraph) {
  const Ref<SaveNotice> notice = Instance();
  std::string& text = notice->message->text;
  // An open window gets the paragraph added below a blank line. A hidden one still holds the text
  // that the player closed, so that is replaced. The state must therefore be read before the
  // window is activated.
  text = notice->node->IsActive() ? fmt::format("{}\n\n{}", text, paragraph) : std::string(paragraph);
  notice->node->SetActive(true);
}

void SaveNotice::TellOfLoading(const std::vector<std::string>& restored,
                               const std::vector<std::string>& lost) {
  SettingsStore& store = Profile::Store();
  // Asked once and kept, because the wording, the good copy's age and the damaged file all depend
  // on it below.
  const SettingsStore::Repair repair = store.ReportRepair();
  std::vector<std::string> paragraphs = RepairTold(repair);
  if (!restored.empty())
    paragraphs.push_back(FillIn(MANLocalizationManager::GetWord(kRestored), Parts(restored)));
  if (!lost.empty()) paragraphs.push_back(FillIn(MANLocalizationManager::GetWord(kLost), Parts(lost)));
  using enum SettingsStore::Repair;
  // The age of the good copy matters only if something was taken from it: the whole file, a mend,
  // or single records. A fresh start with nothing restored says nothing of it.
  const bool fromGoodCopy = repair == TakenFromGoodCopy || repair == MendedFromGoodCopy || !restored.empty();
  if (fromGoodCopy && store.GoodCopyWasBehind())
    paragraphs.push_back(MANLocalizationManager::GetWord(kBehind));
  // A missing file leaves nothing to keep; every other repair set the damaged file aside.
  const bool keptDamaged = repair != None && repair != TakenFromGoodCopy;
  // Restored or lost records bring this paragraph even when the file itself opened without a
  // repair.
  if (keptDamaged || !restored.empty() || !lost.empty())
    paragraphs.push_back(FillIn(MANLocalizationManager::GetWord(kKept), Profile::Folder().string()));
  // Called even with no new paragraphs, since an earlier start may have left some unclosed.
  TellUntilClosed(paragraphs);
}

void SaveNotice::TellUntilClosed(const std::vector<std::string>& paragraphs) {
  // The stored text is joined with two line breaks, so "A\n\nB" splits into "A", "" and "B", and
  // the empty piece is erased. This works only while no paragraph holds a line break of its own.
  std::vector<std::string> told = Split(Settings::GetString(kUnclosedKey), '\n');
  std::erase(told, "");
  const size_t before = told.size();
  for (const std::string& paragraph : paragraphs) {
    // The same trouble at the next start yields the same paragraph, which is then not repeated.
    // The comparison is by text, so a change of language makes it a new one.
    if (std::ranges::count(told, paragraph) == 0) told.push_back(paragraph);
  }
  if (told.empty()) return;
  const std::string text = Join(told, "\n\n");
  // Writes only when something was added; otherwise the settings already hold this text.
  if (told.size() > before) {
    Settings::SetString(kUnclosedKey, text);
    writeDue = true;
  }
  Tell(text);
}

void SaveNotice::OnCreate() { ok->onClick += {this, &SaveNotice::Close}; }
// The back key closes the notice only while it is shown; OnDisable gives the key up again.
void SaveNotice::OnEnable() { backEntry_.Set({this, &SaveNotice::Close}); }
void SaveNotice::OnDisable() { backEntry_.Clear(); }
void SaveNotice::Close() {
  node->SetActive(false);
  // A notice that told only of failed writes has stored nothing, and closing it needs no flush.
  if (!Settings::HasKey(kUnclosedKey)) return;
  Settings::Remove(kUnclosedKey);
  writeDue = true;
}

}  // namespace karvoss
