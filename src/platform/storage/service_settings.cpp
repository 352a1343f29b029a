/*
 * Reads and writes one JSON file of named strings, going to the disk at every call.
 */
#include "platform/storage/service_settings.h"

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"

namespace karvoss {
namespace {

constexpr std::string_view kFileName = "services.json";

// A missing file counts as an empty object.
Json ReadAll() { return Json::Parse(ReadWholeFile(Profile::File(kFileName)).value_or("{}")); }

}  // namespace

std::string ServiceSettings::Get(std::string_view name) {
  try {
    return ReadAll().Or(name, "").AsString();
  } catch (const Failure& failure) {
    Log::Warning("{}: {}", Profile::File(kFileName).string(), failure.what());
    return "";
  }
}

// Nothing is caught here: when reading throws, the write is not reached and the file keeps its
// content.
void ServiceSettings::Set(std::string_view name, std::string value) {
  Json all = ReadAll();
  all.Set(name, std::move(value));
  WriteFileAtomically(Profile::File(kFileName), all.Dump(2) + "\n");
}

}  // namespace karvoss
