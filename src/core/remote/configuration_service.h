#pragma once

#include <string>

#include "platform/scene/callback.h"
#include "platform/scene/routine.h"

namespace karvoss {

// The documents of the configuration service, by their numbers there.
enum class RemoteDocument { TimeEndpoint = 77, GameConfiguration = 78, Prices = 79 };

// The whole address of a path on that service; empty while none is set.
std::string ConfigurationAddress(std::string_view path);

// Fetches the document once, and hands over its text; after a failure, an empty one. While the service
// setting "configurationService" is empty, nothing is asked and nothing handed over.
Routine Download(RemoteDocument document, Callback<const std::string&> onDone);

}  // namespace karvoss
