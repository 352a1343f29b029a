/*
 * Compares the recipes with the ledger of the last run, bakes the stale ones in parallel and
 * tidies the output folder. Entries that still hold are carried over into a new ledger, and
 * workers add theirs under a lock. Only when all workers are done are clashes looked for, orphaned
 * files removed and the ledger saved, because each of these steps needs the complete set of
 * entries.
 */
#include "bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "bake/baker.h"
#include "bake/ledger.h"
#include "platform/storage/files.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLedgerFile = ".ledger";

std::vector<std::string> ListRecipes(const fs::path& folder) {
  std::vector<std::string> recipes;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".json" || file.path().filename().string().starts_with('_')) continue;
    recipes.push_back(file.path().lexically_relative(folder).generic_string());
  }
  std::ranges::sort(recipes);
  return recipes;
}

// A deleted input has an empty fingerprint, which differs from the recorded one, so it makes the
// recipe stale just as an edit does.
bool IsUpToDate(const BakeOrder& order, const LedgerEntry& entry) {
  const auto unchanged = [&](const auto& input) {
    return Fingerprint(order.recipesFolder / input.first) == input.second;
  };
  const auto present = [&](const std::string& output) { return fs::exists(order.outputFolder / output); };
  return entry.tool == order.toolFingerprint && std::ranges::all_of(entry.inputs, unchanged) &&
         std::ranges::all_of(entry.outputs, present);
}

LedgerEntry Bake(const BakeOrder& order, const std::string& recipe) {
  // "enemies/campaign.json" gives "enemies". A recipe outside any folder gives its whole file
  // name, for which no baker is likely to be found.
  const std::string kind = recipe.substr(0, recipe.find('/'));
  const Baker baker = FindBaker(kind);
  if (!baker) throw Failure("there is no baker for recipes in \"{}\"", kind);
  BakeJob job(order.recipesFolder, recipe);
  baker(job);

  LedgerEntry entry{.tool = order.toolFingerprint};
  for (const std::string& input : job.Inputs())
    entry.inputs[input] = Fingerprint(order.recipesFolder / input);
  for (const auto& [path, bytes] : job.Outputs()) {
    // Two recipes that name the same file by mistake must not trip over each other before that is reported.
    static std::mutex writing;
    const std::scoped_lock lock(writing);
    WriteFileAtomically(order.outputFolder / path, bytes);
    entry.outputs.push_back(path);
  }
  return entry;
}

void ForEachOnAllCores(const std::vector<std::string>& recipes,
                       const std::function<void(const std::string&)>& work) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0, hence the floor of one. The threads join when this vector
  // is destroyed, before `next` goes, so the function returns only after all work is done.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // Each index is claimed by one atomic step, so no recipe is baked twice. An exception that
      // escaped `work` would end the program, so the callback has to catch its own.
      for (size_t index = next++; index < recipes.size(); index = next++) work(recipes[index]);
    });
  }
}

// Gives the recipe behind each output. Recipes that compete for a file are marked to be baked again, since
// the file may hold the work of either.
std::map<std::string, std::string> FindMakers(Ledger& ledger, BakeReport& report) {
  std::map<std::string, std::string> makers;
  for (auto& [recipe, entry] : ledger) {
    for (const std::string& output : entry.outputs) {
      const auto [first, isNew] = makers.emplace(output, recipe);
      if (isNew) continue;
      report.errors.push_back(fmt::format("{}: {} is also made by {}", recipe, output, first->second));
      entry.tool.clear();
      // This key is already in the ledger, so the lookup inserts nothing while the loop walks the
      // map.
      ledger[first->second].tool.clear();
    }
  }
  return makers;
}

}  // namespace

BakeReport BakeAll(const BakeOrder& order) {
  const Ledger before = LoadLedger(order.outputFolder / kLedgerFile);
  Ledger after;
  std::vector<std::string> stale;
  for (const std::string& recipe : ListRecipes(order.recipesFolder)) {
    const auto known = before.find(recipe);
    if (known != before.end() && IsUpToDate(order, known->second)) {
      after.insert(*known);
    } else {
      stale.push_back(recipe);
    }
  }

  BakeReport report;
  std::mutex results;
  ForEachOnAllCores(stale, [&](const std::string& recipe) {
    try {
      LedgerEntry entry = Bake(order, recipe);
      const std::scoped_lock lock(results);
      after[recipe] = std::move(entry);
      report.baked.push_back(recipe);
    } catch (const std::exception& error) {
      const std::scoped_lock lock(results);
      report.errors.push_back(fmt::format("{}: {}", recipe, error.what()));
    }
  });

  const auto makers = FindMakers(after, report);
  for (const auto& [recipe, entry] : before) {
    for (const std::string& output : entry.outputs) {
      // A recipe that failed has no entry in `after`, so files that only it made go too, and the
      // next run bakes it again.
      if (!makers.contains(output)) fs::remove(order.outputFolder / output);
    }
  }
  if (after != before) SaveLedger(order.outputFolder / kLedgerFile, after);
  // Workers finish in any order; sorting makes the report the same from run to run.
  std::ranges::sort(report.baked);
  std::ranges::sort(report.errors);
  return report;
}

}  // namespace karvoss
