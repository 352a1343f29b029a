/*
 * Keeps one overlay, made from its template on first use and carried across scenes, and fades it
 * in and out. Activating is the fade itself, which a caller can await; Activate starts it on the
 * overlay after stopping earlier routines. The avatar and the tip are chosen when the node is
 * enabled, from the mission set in MANLevelBuilder, so that mission must be set before the overlay
 * appears.
 */
#include "core/app/preloader_gui.h"

#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/config/rule_tables.h"
#include "core/config/tasks_relations.h"
#include "core/save/levels.h"
#include "core/text/man_localization_manager.h"
#include "mission/level/level_builder.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// The frame in which a fade begins may also build a scene or a screen. Counted in full, that long frame
// would swallow the fade; every later frame counts as long as it really was.
constexpr double kLongestFirstStepSeconds = 0.1;

Ref<PreloaderGUI> overlay;

// Missions of the events have none.
Found<const SCRTasksRelations::TaskItem> CampaignRow() {
  return ConfigLoader::TaskRelations()->Task(MANLevelBuilder::taskId);
}

// Prefers the tip configured for this mission and its number of wins. `tip` is read only after
// GetTip has returned true, and an empty text falls back to the general help.
std::string ChooseTip() {
  const SCRHelpersPreloader& tips = *ConfigLoader::HelpPreloader();
  int tip = 0;
  if (const auto row = CampaignRow()) {
    const int wins = ProgressCokies::levels().GetLevelByID(row->id)->countWon;
    if (ConfigLoader::GameConfig()->GetTip(row->id, wins, tip) && !tips.listObject.at(tip).empty())
      return tips.listObject[tip];
  }
  return tips.GetHelp();
}

}  // namespace

KV_REGISTER(PreloaderGUI);

Ref<PreloaderGUI> PreloaderGUI::Instance() {
  if (!overlay) {
    overlay = Instantiate(Templates::Load<PreloaderGUI>("Preloader"));
    overlay->node->KeepAcrossScenes();
  }
  return overlay;
}

void PreloaderGUI::OnCreate() {
  // An overlay that is already part of a scene takes the role if there is none yet; any further
  // one hides itself.
  if (!overlay) overlay = this;
  if (overlay != this) node->SetActive(false);
}

void PreloaderGUI::OnEnable() {
  if (!Advice) return;
  const auto row = CampaignRow();
  imageAvatar->node->SetActive(row != nullptr);
  if (row) imageAvatar->picture = ConfigLoader::AvatarsMap()->ArrAvatars.at(row->taskGiver).TextureGunter;
  Advice->text = MANLocalizationManager::GetWordOrKey(ChooseTip());
}

Routine PreloaderGUI::Activating(bool isActive, bool withPreloader) {
  node->SetActive(true);
  imageAvatar->node->SetActive(withPreloader && CampaignRow());
  Advice->node->SetActive(withPreloader && MANLevelBuilder::taskId != -1);
  loadIco->SetActive(withPreloader);
  betweenWindows->SetActive(!withPreloader);

  // A fade in continues from the present alpha, so interrupting a fade out causes no jump. A fade
  // out starts from full cover.
  const float from = isActive ? group->alpha : 1;
  const float to = isActive ? 1 : 0;
  const double seconds = timeTint / 1000;
  group->alpha = from;
  const double begun = Time::Real();
  co_await NextFrame();
  // If the first frame took 0.5 seconds, only 0.1 counts: a fade of 0.33 seconds then stands at
  // about 30 percent instead of being over.
  const double start = Time::Real() - std::min(Time::Real() - begun, kLongestFirstStepSeconds);
  for (double elapsed = Time::Real() - start; elapsed < seconds; elapsed = Time::Real() - start) {
    group->alpha = Lerp(from, to, static_cast<float>(elapsed / seconds));
    co_await NextFrame();
  }
  // The loop ends without having drawn the last value, so it is set exactly here.
  group->alpha = to;
  timeTint = DEFAULTTIMETINT;
  if (!isActive && notLoaded) notLoaded->SetActive(false);
  node->SetActive(isActive);
  co_await NextFrame();
}

void PreloaderGUI::Activate(bool isActive, bool withPreloader) {
  StopAllRoutines();
  if (isActive) node->SetActive(true);
  // A hidden overlay is not faded out: Activating would switch it on and show it at full alpha
  // first.
  if (Active()) Start(Activating(isActive, withPreloader));
}

void PreloaderGUI::TellNotLoaded() {
  for (const Ref<Node>& part : {loadIco, imageAvatar->node, Advice->node}) part->SetActive(false);
  betweenWindows->SetActive(true);
  if (notLoaded) notLoaded->SetActive(true);
}

void PreloaderGUI::SetActive(bool active) {
  Log::Info("{}", active);
  if (active) {
    node->SetActive(true);
  } else {
    Activate(false, typeLoad != eTypeLoad::Window);
  }
}

}  // namespace karvoss
