#include "core/remote/configuration_service.h"

#include "platform/log/log.h"
#include "platform/net/http_request.h"
#include "platform/storage/service_settings.h"
#include "platform/text/format.h"

namespace karvoss {

Routine Download(RemoteDocument document, Callback<const std::string&> onDone) {
  std::string service = ServiceSettings::Get("configurationService");
  if (service.empty()) co_return;
  if (!Contains(service, "://")) service = "https://" + service;
  if (service.ends_with('/')) service.pop_back();

  const int number = static_cast<int>(document);
  HttpRequest request(fmt::format("{}/admin/project/getconfig/8/{}/settings.json", service, number));
  do {
    co_await EndOfFrame();
  } while (!request.IsDone());
  if (!request.Error().empty())
    Log::Warning("Document {} of the configuration service: {}", number, request.Error());
  onDone(request.Text());
}

}  // namespace karvoss
