/*
 * Builds addresses from the service setting and downloads numbered documents over several frames,
 * reporting errors in the log.
 */
#include "core/remote/configuration_service.h"

#include "platform/log/log.h"
#include "platform/net/http_request.h"
#include "platform/storage/service_settings.h"
#include "platform/text/format.h"

namespace karvoss {

std::string ConfigurationAddress(std::string_view path) {
  std::string service = ServiceSettings::Get("configurationService");
  if (service.empty()) return "";
  // A setting that names its own scheme keeps it. One closing slash is dropped, so `path` should
  // bring its own.
  if (!Contains(service, "://")) service = "https://" + service;
  if (service.ends_with('/')) service.pop_back();
  return service.append(path);
}

Routine Download(RemoteDocument document, Callback<const std::string&> onDone) {
  const int number = static_cast<int>(document);
  const std::string address =
      ConfigurationAddress(fmt::format("/admin/project/getconfig/8/{}/settings.json", number));
  if (address.empty()) co_return;

  HttpRequest request(address);
  // Waits before the first check, so `onDone` is not called until at least one wait has passed.
  do {
    co_await EndOfFrame();
  } while (!request.IsDone());
  if (!request.Error().empty())
    Log::Warning("Document {} of the configuration service: {}", number, request.Error());
  onDone(request.Text());
}

}  // namespace karvoss
