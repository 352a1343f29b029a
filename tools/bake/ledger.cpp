/*
 * Turns the ledger into JSON and back, and computes the fingerprints that it records.
 */
#include "bake/ledger.h"

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace karvoss {

std::string Fingerprint(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  // An empty file still hashes to 16 digits, so it differs from a missing one.
  return bytes ? fmt::format("{:016x}", std::hash<std::string>{}(*bytes)) : "";
}

Ledger LoadLedger(const std::filesystem::path& file) try {
  Ledger ledger;
  // A missing file is read as an empty object. Damaged content throws a Failure instead, and the
  // handler below then drops any entries read so far.
  const Json json = Json::Parse(ReadWholeFile(file).value_or("{}"));
  for (const auto& [recipe, stored] : json.Members()) {
    LedgerEntry& entry = ledger[recipe];
    entry.tool = stored.At("tool").AsString();
    for (const auto& [path, print] : stored.At("inputs").Members()) entry.inputs[path] = print.AsString();
    for (const Json& path : stored.At("outputs").Items()) entry.outputs.push_back(path.AsString());
  }
  return ledger;
} catch (const Failure&) {
  return {};
}

void SaveLedger(const std::filesystem::path& file, const Ledger& ledger) {
  Json json = Json::Object{};
  for (const auto& [recipe, entry] : ledger) {
    Json inputs = Json::Object{};
    for (const auto& [path, print] : entry.inputs) inputs.Set(path, print);
    const Json::Array outputs(entry.outputs.begin(), entry.outputs.end());
    json.Set(recipe, Json::Object{{"tool", entry.tool}, {"inputs", inputs}, {"outputs", outputs}});
  }
  WriteFileAtomically(file, json.Dump(2));
}

}  // namespace karvoss
