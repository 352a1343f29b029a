#include "core/save/save_notice.h"

#include "core/text/man_localization_manager.h"
#include "platform/scene/frames.h"
#include "platform/scene/templates.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings_store.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

const CodeText kAfresh{"save.afresh"};
const CodeText kRestored{"save.restored"};
const CodeText kLost{"save.lost"};
const CodeText kKept{"save.kept"};
const CodeText kUnsaved{"save.unsaved"};
const CodeText kReadOnly{"save.unsaved.readonly"};
const CodeText kDiskFull{"save.unsaved.full"};
const CodeText kRefused{"save.unsaved.refused"};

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

std::string Parts(const std::vector<std::string>& fields) {
  std::vector<std::string> names;
  for (const std::string& field : fields) names.push_back(MANLocalizationManager::GetWord(kParts.at(field)));
  return Join(names, ", ");
}

bool toldOfFailedWrites = false;
KV_RESETS(toldOfFailedWrites);

std::string Why(SettingsStore::Problem problem) {
  switch (problem) {
    case SettingsStore::Problem::ReadOnly:
      return FillIn(MANLocalizationManager::GetWord(kReadOnly), Profile::Folder().string());
    case SettingsStore::Problem::DiskFull: return MANLocalizationManager::GetWord(kDiskFull);
    default: return MANLocalizationManager::GetWord(kRefused);
  }
}

// The store tries a failed write again and again; the player hears of it the first time.
void TellOfFailedWrites() {
  if (toldOfFailedWrites) return;
  const SettingsStore::Problem problem = Profile::Store().LastProblem();
  if (problem == SettingsStore::Problem::None) return;
  toldOfFailedWrites = true;
  SaveNotice::Tell(FillIn(MANLocalizationManager::GetWord(kUnsaved), Why(problem)));
}

KV_SYSTEM(Phase::EndOfFrame, &TellOfFailedWrites, 1);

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
  text = notice->node->IsActive() ? fmt::format("{}\n\n{}", text, paragraph) : std::string(paragraph);
  notice->node->SetActive(true);
}

void SaveNotice::TellOfLoading(const std::vector<std::string>& restored,
                               const std::vector<std::string>& lost) {
  std::vector<std::string> paragraphs;
  if (Profile::Store().ReportFreshStart()) paragraphs.push_back(MANLocalizationManager::GetWord(kAfresh));
  if (!restored.empty())
    paragraphs.push_back(FillIn(MANLocalizationManager::GetWord(kRestored), Parts(restored)));
  if (!lost.empty()) paragraphs.push_back(FillIn(MANLocalizationManager::GetWord(kLost), Parts(lost)));
  if (paragraphs.empty()) return;
  paragraphs.push_back(FillIn(MANLocalizationManager::GetWord(kKept), Profile::Folder().string()));
  Tell(Join(paragraphs, "\n\n"));
}

void SaveNotice::OnCreate() { ok->onClick += {this, &SaveNotice::Close}; }
void SaveNotice::OnEnable() { backEntry_.Set({this, &SaveNotice::Close}); }
void SaveNotice::OnDisable() { backEntry_.Clear(); }
void SaveNotice::Close() { node->SetActive(false); }

}  // namespace karvoss
