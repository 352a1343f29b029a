#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace karvoss {

struct LedgerEntry {
  std::string tool;                           // The fingerprint of the program that baked it.
  std::map<std::string, std::string> inputs;  // Path to fingerprint.
  std::vector<std::string> outputs;

  bool operator==(const LedgerEntry&) const = default;
};

// What each recipe read and made when it was last baked.
using Ledger = std::map<std::string, LedgerEntry>;

// A short text that changes with the file's content; empty for a missing file.
std::string Fingerprint(const std::filesystem::path& path);

// A missing or damaged file gives an empty ledger, so that everything is baked again.
Ledger LoadLedger(const std::filesystem::path& file);
void SaveLedger(const std::filesystem::path& file, const Ledger& ledger);

}  // namespace karvoss
