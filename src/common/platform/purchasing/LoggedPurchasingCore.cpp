/*
 * Counts the start and logs the environment name, then finishes without awaiting anything of its
 * own.
 */
#include "common/platform/purchasing/LoggedPurchasingCore.h"

#include "engine/core/Log.h"

namespace common {

engine::Task<> LoggedPurchasingCore::StartServices(CoreServicesOptions options) {
    ++_starts;
    engine::Log::Info("IAP: core services started in the {} environment", options.EnvironmentName);
    co_return;
}

}  // namespace common
