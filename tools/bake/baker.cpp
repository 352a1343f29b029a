/*
 * Keeps the table that leads from a recipe's kind to its baker, and gives a bake job its reads and
 * writes. Reads are noted as inputs, which start with the recipe itself, while writes stay in
 * memory until the caller stores them.
 */
#include "bake/baker.h"

#include <algorithm>

#include "platform/storage/files.h"

namespace karvoss {
namespace {

// Made on first use, because KV_BAKER registers from static initialisers, whose order across
// source files is not fixed.
std::map<std::string, Baker>& Bakers() {
  static std::map<std::string, Baker> bakers;
  return bakers;
}

}  // namespace

bool RegisterBaker(const std::string& kind, Baker baker) { return Bakers().emplace(kind, baker).second; }

Baker FindBaker(const std::string& kind) {
  const auto found = Bakers().find(kind);
  return found == Bakers().end() ? nullptr : found->second;
}

BakeJob::BakeJob(std::filesystem::path recipesFolder, std::string recipe)
    : recipesFolder_(std::move(recipesFolder)), recipe_(std::move(recipe)), inputs_{recipe_} {}

std::string BakeJob::Name() const {
  return std::filesystem::path(recipe_.substr(recipe_.find('/') + 1)).replace_extension().string();
}

std::string BakeJob::ReadText(const std::string& path) {
  inputs_.insert(path);
  std::optional<std::string> text = ReadWholeFile(recipesFolder_ / path);
  if (!text) throw Failure("cannot read {}", path);
  return std::move(*text);
}

Json BakeJob::ReadJson(const std::string& path) {
  const std::string text = ReadText(path);
  // The recipe's own name is left out here, since BakeAll puts it in front of every error.
  if (path == recipe_) return Json::Parse(text);
  return Within(path, [&] { return Json::Parse(text); });
}

void BakeJob::Write(const std::string& path, std::string bytes) {
  const std::filesystem::path parts(path);
  if (parts.is_absolute() || std::ranges::count(parts, "..") > 0) {
    throw Failure("{} lies outside the output folder", path);
  }
  if (!outputs_.emplace(path, std::move(bytes)).second) throw Failure("{} is made twice", path);
}

}  // namespace karvoss
