// GameWrapper's cloud copy of the save.

#include "core/save/open_after_update.h"
#include "platform/reflect/xml.h"
#include "platform/render/graphics.h"
#include "platform/services/saved_games.h"
#include "platform/services/services.h"
#include "platform/time/clock.h"
#include "services/games/cloud_progress.h"

namespace karvoss {
namespace {

using CloudProgress = GameWrapper::CloudProgress;

constexpr const char* kSavedGameName = "kv";
constexpr int kCoverWidth = 1024;
constexpr int kCoverHeight = 700;

// Set only once the copy has been read, so that nothing overwrites a copy that was never compared.
std::optional<SavedGameHandle> temp;
std::optional<CloudProgress> loadedCloudProgress;
// A win writes the copy once for each mission it unlocks; one cover a frame is enough.
int64_t coverFrame = -1;
std::string coverPng;
KV_RESETS(temp, loadedCloudProgress, coverFrame, coverPng);

std::optional<CloudProgress> Decode(const std::string& bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    const auto copy = FromXml<CloudProgress>(bytes);
    if (copy.HasEssentials()) return copy;
    Log::Warning("The cloud copy is incomplete.");
  } catch (const Failure& failure) {
    Log::Warning("The cloud copy is unreadable: {}", failure.what());
  }
  return std::nullopt;
}

void CompareWithLocalSave(const CloudProgress& copy) {
  GameWrapper::loadedLevelCoins = copy.shop->premMoney;
  GameWrapper::countOpenLevels = static_cast<int>(std::ranges::count_if(
      copy.levels->levelTasks, [](const auto& level) { return level && level->isOpen; }));
  const Event<> found = std::exchange(GameWrapper::OnAvailableSaveFound, {});
  if (copy.levels->CountWonLevels() > ProgressCokies::levels().CountWonLevels()) found();
}

// Empty when nothing is being drawn.
const std::string& CoverPng() {
  if (Graphics::IsOpen() && std::exchange(coverFrame, Time::Frame()) != Time::Frame()) {
    coverPng = GameWrapper::getScreenshot(Graphics::Capture()).EncodePng();
  }
  return coverPng;
}

}  // namespace

void GameWrapper::LoadSaves() {
  Services::Get<SavedGames>().Open(kSavedGameName, [](const std::string& error, const SavedGameHandle& game) {
    if (!error.empty()) return Log::Warning("The cloud copy did not open: {}", error);
    LoadGameSaves(game);
  });
}

void GameWrapper::LoadGameSaves(const SavedGameHandle& game) {
  Services::Get<SavedGames>().Read(game, [game](const std::string& error, const std::string& bytes) {
    if (!error.empty()) return Log::Warning("The cloud copy could not be read: {}", error);
    if (const std::optional<CloudProgress> copy = Decode(bytes)) {
      loadedCloudProgress = copy;
      CompareWithLocalSave(*copy);
    }
    temp = game;
  });
}

void GameWrapper::SaveGameSave() {
  if (ProgressCokies::HasCloud || !isLoggedIn() || !temp) return;
  SavedGameUpdate update{
      .bytes = ToXml(CloudProgress::FromProgress()),
      // The date stands in for the time played, so that a later day always wins a conflict.
      .playedTime = Clock::Today().Ticks(),
      .description = "Saved game at " + Clock::LocalNow().Format("yyyy-MM-dd HH:mm:ss"),
      .coverPng = CoverPng(),
  };
  Services::Get<SavedGames>().Commit(*temp, std::move(update), [](const std::string& error) {
    if (!error.empty()) Log::Error("The cloud copy could not be written: {}", error);
  });
}

Image GameWrapper::getScreenshot(const Image& screen) {
  Image cover(kCoverWidth, kCoverHeight, kBlack);
  // A screen narrower than the cover leaves it blank.
  if (screen.Width() >= kCoverWidth) cover.Paste(screen, 0, 0);
  return cover;
}

void GameWrapper::ReplaceLocalSaveFromCloud() {
  if (!loadedCloudProgress) return;
  loadedCloudProgress->ReplaceProgress();
  ProgressCokies::levels().CheckAfterSave();
  OpenAfterUpdate::InitSaveAfterUpdate();
}

}  // namespace karvoss
