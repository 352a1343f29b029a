// What a baker needs: its recipe, a way to read further files and a way to hand in what it made.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/state/process_state.h"

namespace karvoss {

// The baking of one recipe. Jobs run side by side: a baker keeps no shared state, does not log, and reports
// a fault by throwing a Failure. Nothing reaches the disk unless the baker returns.
class BakeJob {
 public:
  // `recipe` is a path below the recipes folder, such as "sounds/weapons.json".
  BakeJob(std::filesystem::path recipesFolder, std::string recipe);

  // The recipe's path below its kind's folder, without the extension: "weapons".
  std::string Name() const;
  Json Recipe() { return ReadJson(recipe_); }

  // Paths start at the recipes folder; "../data/..." reaches the game's content. The recipe is baked again
  // whenever a file that it read changes.
  std::string ReadText(const std::string& path);
  Json ReadJson(const std::string& path);

  // `path` is the one that the game will ask for, with its extension: "Audio/Clips/Click.wav".
  void Write(const std::string& path, std::string bytes);

  const std::set<std::string>& Inputs() const { return inputs_; }
  const std::map<std::string, std::string>& Outputs() const { return outputs_; }

 private:
  std::filesystem::path recipesFolder_;
  std::string recipe_;
  std::set<std::string> inputs_;
  std::map<std::string, std::string> outputs_;
};

using Baker = void (*)(BakeJob& job);

// A recipe's kind is the name of the top folder that holds it.
bool RegisterBaker(const std::string& kind, Baker baker);
Baker FindBaker(const std::string& kind);

// Runs a piece of work, and puts `place` in front of the message of whatever it throws.
template <class Work>
auto Within(std::string_view place, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw Failure("{}: {}", place, error.what());
  }
}

}  // namespace karvoss

#define KV_BAKER(kind, function) \
  [[maybe_unused]] static const bool KV_JOIN(kBaker, __LINE__) = ::karvoss::RegisterBaker(kind, function)
