/*
 * Turns each event into one line of Json and appends it to the log, opening and closing the file
 * each time.
 */
#include "platform/services/local/analytics_file.h"

#include <fstream>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/storage/profile.h"
#include "platform/time/clock.h"

namespace karvoss {

void AnalyticsFile::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  Json values = Json::Object{};
  for (const auto& [parameter, value] : parameters) values.Set(parameter, value);
  const Json event = Json::Object{
      {"time", Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ")}, {"event", name}, {"with", values}};
  const std::string line = event.Dump() + '\n';

  const std::filesystem::path file = Profile::File("analytics.log");
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  // Without a file yet, the size is an error value, so the error is tested first. With 131,000
  // bytes in the file, a line of 72 still fits the limit of 131,072, while one of 73 starts a new
  // file.
  if (!error && size + line.size() > kLargestFile)
    std::filesystem::rename(file, Profile::File("analytics.old.log"), error);
  // The flush makes a failed write show in the stream's state before it is tested.
  if (!(std::ofstream(file, std::ios::app) << line << std::flush))
    Log::Warning("Cannot write {}", file.string());
}

}  // namespace karvoss
