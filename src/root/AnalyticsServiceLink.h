// Connects the game's static analytics catalogue to the analytics service bound in the application container.
#pragma once

#include "common/platform/analytics/CustomAnalyticsSender.h"
#include "common/platform/analytics/IAnalyticsService.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace root {

/// Bound first, so that it is made before every other hooked service and disposed after all of them: reports sent
/// while the container starts and while it ends reach the service.
class AnalyticsServiceLink final : public engine::IDisposable {
public:
    using Inject = engine::Deps<common::IAnalyticsService&>;

    explicit AnalyticsServiceLink(common::IAnalyticsService& service) : _service(&service) {
        common::CustomAnalyticsSender::SetService(_service);
    }
    AnalyticsServiceLink(const AnalyticsServiceLink&) = delete;
    AnalyticsServiceLink& operator=(const AnalyticsServiceLink&) = delete;
    ~AnalyticsServiceLink() override { Dispose(); }

    /// Later reports are dropped; a service set by someone else since is left alone.
    void Dispose() override {
        if (common::CustomAnalyticsSender::Service() == _service) common::CustomAnalyticsSender::SetService(nullptr);
    }

private:
    common::IAnalyticsService* _service;
};

}  // namespace root
