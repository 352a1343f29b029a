/*
 * Keeps the game's saved records in one persistent component and gives static access to them. The
 * constructor registers the records, the base class loads them and then calls Initialize, which
 * mends what was lost, resets a save that was never set up and runs the fix-ups. Save writes at
 * once, while Commit only raises a flag that a system at the end of the frame turns into a single
 * save.
 */
#include "core/save/progress_cokies.h"

#include "core/app/global_game.h"
#include "core/remote/kv_prices.h"
#include "core/save/achievements.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/mine.h"
#include "core/save/new_game.h"
#include "core/save/open_after_update.h"
#include "core/save/progress_game.h"
#include "core/save/save_notice.h"
#include "core/save/shop.h"
#include "platform/scene/frames.h"
#include "platform/scene/search.h"
#include "platform/time/clock.h"
#include "services/advert_wrapper.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

// Set by Commit and cleared by CommitWhenDue: ten commits in one frame cost one save.
bool commitDue = false;
KV_RESETS(commitDue);

void CommitWhenDue() {
  // Cleared before saving, so a commit made during the save is kept for the next check.
  if (std::exchange(commitDue, false)) ProgressCokies::Save();
}

KV_SYSTEM(Phase::EndOfFrame, &CommitWhenDue);

void OnCloudSaveFound() {
  Log::Info("Saved Data available");
  // Set before the event is raised, so its listeners already see it.
  ProgressCokies::HasCloud = true;
  ProgressCokies::OnCloudSaveAvailable();
}

}  // namespace

// Held by pointer, and so at a fixed address: the functions made by Store keep references to these
// members for the life of the component.
struct ProgressCokies::Records {
  Shop shop;
  Levels levels;
  Levels levelsNGPlus;
  Levels levelBossCar;
  Levels levelZovorevad;
  ProgressGame progress;
  Achievements achivs;
  DailyTasks allTasks;
  GameMission gameMission;
  HalloweenEventMission halloween;
  Mine mine;
};

// The names are part of the settings keys, so a changed name makes the stored record count as
// missing. The four Levels records share a type and differ in their keys by name alone.
ProgressCokies::ProgressCokies() : records_(std::make_unique<Records>()) {
  Store("_shop", records_->shop);
  Store("_levels", records_->levels);
  Store("_levelsNGPlus", records_->levelsNGPlus);
  Store("_levelBossCar", records_->levelBossCar);
  Store("_levelZovorevad", records_->levelZovorevad);
  Store("_progress", records_->progress);
  Store("_achivs", records_->achivs);
  Store("_allTasks", records_->allTasks);
  Store("_gameMission", records_->gameMission);
  Store("_halloween", records_->halloween);
  Store("_mine", records_->mine);
}

// Defined here because the unique_ptr can delete Records only where that type is complete.
ProgressCokies::~ProgressCokies() = default;

Ref<ProgressCokies> ProgressCokies::GetInstance() { return PersistentInstance<ProgressCokies>("_progress"); }
ProgressCokies::Records& ProgressCokies::records() { return *GetInstance()->records_; }
void ProgressCokies::Save() { GetInstance()->SaveAll(); }
void ProgressCokies::Commit() { commitDue = true; }

ProgressCokies::Shop& ProgressCokies::shop() { return records().shop; }
ProgressCokies::Levels& ProgressCokies::levels() { return records().levels; }
ProgressCokies::Levels& ProgressCokies::levelNGPlus() { return records().levelsNGPlus; }
ProgressCokies::Levels& ProgressCokies::levelBossCar() { return records().levelBossCar; }
ProgressCokies::Levels& ProgressCokies::zovorevad() { return records().levelZovorevad; }
ProgressCokies::ProgressGame& ProgressCokies::progressGame() { return records().progress; }
ProgressCokies::Achievements& ProgressCokies::achivs() { return records().achivs; }
ProgressCokies::DailyTasks& ProgressCokies::Daily() { return records().allTasks; }
ProgressCokies::GameMission& ProgressCokies::gamesMission() { return records().gameMission; }
ProgressCokies::HalloweenEventMission& ProgressCokies::HalloweenEvent() { return records().halloween; }
ProgressCokies::Mine& ProgressCokies::Mines() { return records().mine; }

// Chosen anew at each call, so a reference kept across a change of PlayGamePlus still points to
// the former campaign.
ProgressCokies::Levels& ProgressCokies::levelSave() {
  return progressGame().PlayGamePlus ? levelNGPlus() : levels();
}

ProgressCokies::Levels& ProgressCokies::GetLevels(LevelType type) {
  switch (type) {
    case LevelType::newGame: return levelNGPlus();
    case LevelType::bosscarIvent: return levelBossCar();
    case LevelType::zovorevad: return zovorevad();
    default: return levels();
  }
}

void ProgressCokies::Initialize() {
  // Has to precede the test of progressSet: replacing a lost progress record sets that flag, and
  // without it the sound wallet and missions would be reset as well.
  MendLostRecords();
  SaveNotice::TellOfLoading(FieldsLoadedAs(LoadResult::Restored), FieldsLoadedAs(LoadResult::Unreadable));
  if (!progressGame().progressSet) {
    ResetProgress();
    // The day as one number, year first, so a later day gives a larger number. It is sent only
    // when a new game is set up.
    GlobalGame::UpdateUserProperty("cohort_day", std::stoi(Clock::UtcNow().Format("yyyyMMdd")), true);
  }
  OpenAfterUpdate::InitSaveAfterUpdate();
  KVPrices::Init();
  AdvertWrapper::instance()->Init();
  // Subscribed last, so the handler cannot run before the records are ready.
  GameWrapper::OnAvailableSaveFound += &OnCloudSaveFound;
}

// The other records are playable as they are made, or after the fix-ups.
void ProgressCokies::MendLostRecords() {
  const LoadResult wallet = ResultOf("_shop");
  const bool walletLoaded = wallet == LoadResult::Loaded || wallet == LoadResult::Restored;
  if (walletLoaded && ResultOf("_progress") == LoadResult::Unreadable) NewGame::ReplaceLostProgress();
  if (!walletLoaded && progressGame().progressSet) NewGame::ReplaceLostWallet();
}

void ProgressCokies::ResetProgress() { NewGame::ResetEverything(); }

}  // namespace karvoss
