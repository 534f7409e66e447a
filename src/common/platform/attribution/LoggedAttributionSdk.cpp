/*
 * Counts connects and logs a line for each, saying whether the key is empty but never printing it.
 */
#include "common/platform/attribution/LoggedAttributionSdk.h"

#include "engine/core/Log.h"

namespace common {

void LoggedAttributionSdk::Connect(std::string_view sdkKey) {
    ++_connects;
    engine::Log::Info("Attribution: session start reported{}", sdkKey.empty() ? " (no application key)" : "");
}

}  // namespace common
