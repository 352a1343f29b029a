/*
 * Shows one mission at a time and replaces keys that have no text in the current language. SetStep
 * passes the table's own key strings by reference to SetHeaderName and SetText; when a lookup
 * fails, these ask FindLike for a key that shares a piece with the missing one and write it into
 * the table. The label still shows kMissing on that visit. The other two components act once, on
 * start: one loads the hub scene when there is no base manager, the other encodes six scores and
 * decodes them again.
 */
#include "devtools/content_tests/text_tests.h"

#include "core/app/man_game_manager.h"
#include "core/config/tasks_relations.h"
#include "core/helpers/helpers.h"
#include "core/text/man_localization_manager.h"
#include "mission/managers/base_manager.h"
#include "platform/resources/resources.h"
#include "platform/scene/scenes.h"
#include "platform/text/languages.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr std::string_view kMissing = "ERROR";
constexpr std::string_view kUncut = "WTF";
constexpr int kHeaderEnding = 2;  // A header's key loses so many characters before the search.
constexpr int kShorterBy = 4;

struct Piece {
  int start = 0;
  int length = 0;
};

// The first key of the language that contains one of the pieces, tried in order; nothing when a piece does
// not fit the wanted key.
std::optional<std::string> FindLike(const std::string& wanted, std::initializer_list<Piece> pieces) {
  const std::vector<std::string> keys = MANLocalizationManager::Instance()->currentlyLanguageDatabase();
  // Each piece is tried against all keys before the next one, so the order of the pieces ranks
  // them, and the order of the keys settles ties.
  for (const Piece& piece : pieces) {
    // Checked before substr, which throws when the start lies past the end and takes a negative
    // length as a huge one. A piece that does not fit ends the whole search, so later pieces are
    // not tried.
    if (piece.length < 0 || piece.start + piece.length > std::ssize(wanted)) {
      Log::Info("{}", kUncut);
      return std::nullopt;
    }
    const std::string part = wanted.substr(piece.start, piece.length);
    const auto found = std::ranges::find_if(
        keys, [&](const std::string& key) { return key.find(part) != std::string::npos; });
    if (found != keys.end()) return *found;
  }
  return std::nullopt;
}

void Show(const Ref<UiText>& label, const std::string& text) {
  if (label) label->text = text;
}

// Missing texts are what these tests look for, so they ask without the complaint that the game logs.
std::string TextIfAny(std::string_view key) {
  MANLocalizationManager::Instance();  // Its creation loads the player's language.
  return Languages::Text(key);
}

}  // namespace

KV_REGISTER(TestLocalizationDialogues, TestGoToDefaultScene, gdfgdfgd);

void TestLocalizationDialogues::OnStart() {
  SetStep(0);
  // Both buttons go through SetStep, whose clamp makes them stop at the first and last mission.
  if (prev) prev->onClick += {this, [this] { SetStep(step - 1); }};
  if (next) next->onClick += {this, [this] { SetStep(step + 1); }};
}

void TestLocalizationDialogues::SetStep(int i) {
  const auto table = Resources::Load<SCRTasksRelations>(kMissions);
  // Leaves before the clamp, whose upper bound would be -1 for an empty table; the step and the
  // labels stay as they were.
  if (!table || table->tasks.empty()) return;
  step = Clamp(i, 0, static_cast<int>(table->tasks.size()) - 1);
  // This must be a reference: the functions below write replacement keys through it into the
  // table.
  SCRTasksRelations::TaskItem& mission = table->tasks[step];
  Show(MissionName, mission.name);
  // Resolved once for both labels. A second call could already find the replaced key's text, and
  // the labels would differ.
  const std::string header = SetHeaderName(mission.realNameMission);
  Show(dialogueName, header);
  Show(rewardDialogueName, header);
  Show(dialogue, SetText(mission.dialog, true));
  Show(rewardDialogues, SetText(mission.rewardDialog, true));
}

std::string TestLocalizationDialogues::SetText(std::string& key, bool change) {
  if (std::string text = TextIfAny(key); !text.empty()) return text;
  const int half = static_cast<int>(key.size()) / 2;
  const int quarter = static_cast<int>(key.size()) / 4;
  // For a key of 20 characters the pieces are 0-9, 10-15, 0-4 and 10-14: long pieces first, then
  // shorter and looser ones. The second stops 4 short of the end, so keys with another ending
  // still match.
  const std::optional<std::string> found =
      FindLike(key, {{0, half}, {half, half - kShorterBy}, {0, quarter}, {half, quarter}});
  Log::Info("{}", found.value_or(""));
  if (found && change) key = *found;
  return std::string(kMissing);
}

std::string TestLocalizationDialogues::SetHeaderName(std::string& key) {
  if (std::string text = TextIfAny(key); !text.empty()) return text;
  // A key "abcdef" is searched for as "abcd". A key of one character gives a length of -1, which
  // FindLike turns down, so that key stays.
  const std::optional<std::string> found = FindLike(key, {{0, static_cast<int>(key.size()) - kHeaderEnding}});
  Log::Info("{}", key);
  if (found) key = *found;
  return std::string(kMissing);
}

void TestGoToDefaultScene::OnStart() {
  if (!MANBaseManager::Instance()) Scenes::Load(EnumName(MANGameManager::eScenes::CrossMenu));
}

void gdfgdfgd::OnStart() { (void)Helpers::Decode(Helpers::EncodeScore({80, 3, 2, 1, 0, 2})); }

}  // namespace karvoss
