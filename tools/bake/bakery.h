#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace karvoss {

struct BakeOrder {
  std::filesystem::path recipesFolder;
  std::filesystem::path outputFolder;
  // Everything is baked again when this changes.
  std::string toolFingerprint;
};

struct BakeReport {
  std::vector<std::string> baked;
  std::vector<std::string> errors;  // Each names its recipe.
};

// Brings the output folder up to date: bakes the recipes that changed, on all cores, and removes what no
// recipe makes any more. A file whose name starts with "_" is no recipe but a part that recipes share.
BakeReport BakeAll(const BakeOrder& order);

}  // namespace karvoss
