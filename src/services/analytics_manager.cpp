/*
 * Hands events to the analytics sink through one persistent component, which exists so that the
 * sink is started from the scene's own life cycle. Whichever call comes first, StartSession or an
 * event, creates the component, and its OnStart then starts the sink with the key from the service
 * settings. Every event takes the same path through LogEvent.
 */
#include "services/analytics_manager.h"

#include "platform/scene/search.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/services.h"
#include "platform/storage/service_settings.h"

namespace karvoss::Norvane::Analytics {
namespace {

// Starts the service once, before its first frame. Events that come earlier are handed over all the same.
class AnalyticsServiceWrapper : public Component {
 public:
  static Ref<AnalyticsServiceWrapper> Instance() {
    return PersistentInstance<AnalyticsServiceWrapper>("_analytics");
  }

  void OnStart() override { Services::Get<AnalyticsSink>().Start(ServiceSettings::Get("analyticsKey")); }

  void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    Services::Get<AnalyticsSink>().LogEvent(name, parameters);
  }
};

}  // namespace

// Asking for the instance is enough, since creating it leads to OnStart.
void AnalyticsManager::StartSession() { AnalyticsServiceWrapper::Instance(); }

void AnalyticsManager::Log_Event(const std::string& category, const std::string& action,
                                 const std::string& label, int) {
  LogEvent(category, {{action, label}});
}

void AnalyticsManager::LogEvent(const std::string& name,
                                const std::map<std::string, std::string>& parameters) {
  AnalyticsServiceWrapper::Instance()->LogEvent(name, parameters);
}

}  // namespace karvoss::Norvane::Analytics
