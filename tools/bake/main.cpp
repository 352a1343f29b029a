/*
 * Runs the whole bake from two directories and prints what failed. The exit code is 0 for success,
 * 1 for any failed recipe or exception and 2 for wrong arguments.
 */
#include <cstdio>

#include <fmt/format.h>

#include "bake/bakery.h"
#include "bake/ledger.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr,
               "Usage: karvoss-bake RECIPES_DIR OUT_DIR\nMakes the game's derived data from recipes.\n");
    return 2;
  }
  const karvoss::BakeReport report =
      karvoss::BakeAll({argv[1], argv[2], karvoss::Fingerprint("/proc/self/exe")});
  // Errors do not hide the count of recipes that did bake.
  for (const std::string& error : report.errors) fmt::print(stderr, "{}/{}\n", argv[1], error);
  if (!report.baked.empty()) fmt::print("Recipes baked: {}\n", report.baked.size());
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "karvoss-bake: {}\n", error.what());
  return 1;
}
