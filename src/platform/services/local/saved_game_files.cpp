#include "platform/services/local/saved_game_files.h"

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"

namespace karvoss {
namespace {

std::filesystem::path FileOf(const SavedGameHandle& game, const char* extension) {
  return Profile::File("cloud") / (game.name + extension);
}

// A missing or damaged file reads as empty. Throws when there is a file that cannot be read.
std::string Load(const SavedGameHandle& game) {
  const std::filesystem::path file = FileOf(game, ".json");
  if (!std::filesystem::exists(file)) return {};
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) throw Failure("Cannot read {}", file.string());
  try {
    return Json::Parse(*text).At("data").AsString();
  } catch (const Failure& failure) {
    Log::Warning("{} is damaged and has been set aside: {}", file.string(), failure.what());
    std::filesystem::rename(file, FileOf(game, ".damaged"));
    return {};
  }
}

// With one device there are no rival versions to choose from, so the newest commit always stands.
void Store(const SavedGameHandle& game, const SavedGameUpdate& update) {
  const Json json = Json::Object{
      {"description", update.description}, {"playedTime", update.playedTime}, {"data", update.bytes}};
  WriteFileAtomically(FileOf(game, ".json"), json.Dump(1));
  if (!update.coverPng.empty()) WriteFileAtomically(FileOf(game, ".png"), update.coverPng);
}

// The message of what the work throws; empty when it succeeds.
std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

void SavedGameFiles::Open(const std::string& name,
                          std::function<void(const std::string&, const SavedGameHandle&)> done) {
  Services::Reply([=] { done("", {name}); });
}

void SavedGameFiles::Read(const SavedGameHandle& game,
                          std::function<void(const std::string&, const std::string&)> done) {
  std::string bytes;
  const std::string error = ErrorOf([&] { bytes = Load(game); });
  Services::Reply([=] { done(error, bytes); });
}

void SavedGameFiles::Commit(const SavedGameHandle& game, SavedGameUpdate update,
                            std::function<void(const std::string&)> done) {
  const std::string error = ErrorOf([&] { Store(game, update); });
  Services::Reply([=] { done(error); });
}

}  // namespace karvoss
