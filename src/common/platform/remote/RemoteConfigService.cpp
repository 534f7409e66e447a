/*
 * Runs one linear start-up sequence against the source: dependency check, reachability check,
 * fetch, activate, then the reads. The result is published in a single assignment at the end, so a
 * reader of the config sees the complete set of values or none.
 */
#include "common/platform/remote/RemoteConfigService.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "common/framework/logging/TesselLogger.h"
#include "engine/async/Cancellation.h"
#include "engine/core/EnumNames.h"
#include "engine/device/Platform.h"

namespace common {

RemoteConfigService::RemoteConfigService(IRemoteConfigSource& source, engine::Platform& platform)
    : _source(&source), _platform(&platform) {}

engine::Task<> RemoteConfigService::Initialize() {
    try {
        const ServiceDependencyStatus status = co_await _source->CheckAndFixDependencies();
        if (status != ServiceDependencyStatus::Available)
            throw std::runtime_error("Remote configuration dependency error: " + std::string(engine::EnumName(status)));
        // Being offline ends the sequence without a warning, while a failed dependency check above
        // is logged even then.
        if (!_platform->InternetReachable()) co_return;

        co_await _source->Fetch(std::chrono::hours(0));
        co_await _source->Activate();
        RemoteConfig config;
        config.ActualVersionAndroid = _source->GetString(VersionAndroidKey);
        config.ActualVersionIOS = _source->GetString(VersionIOSKey);
        config.IsHardUpdateAndroid = _source->GetBool(HardUpdateAndroidKey);
        config.IsHardUpdateIOS = _source->GetBool(HardUpdateIOSKey);
        _config = std::move(config);
    } catch (const engine::OperationCanceled&) {
        // Cancellation goes on to the awaiter instead of being logged as a failure below.
        throw;
    } catch (const std::exception& failure) {
        TesselLogger::LogWarning(failure.what(), {}, TesselLogTag::RemoteServices);
    }
}

}  // namespace common
