/*
 * Checks, by reporting pauses on the platform, that the attribution service connects once when
 * initialised and once per return from the background.
 */
#include <gtest/gtest.h>

#include "common/platform/attribution/AttributionService.h"
#include "common/platform/attribution/LoggedAttributionSdk.h"
#include "engine/core/Log.h"
#include "engine/device/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace common;

TEST(AttributionService, ConnectsAtStartAndOnEveryReturnFromTheBackground) {
    // This switch is static and outlives the test, so it is turned back on at the end.
    engine::Log::SetEchoToStandardError(false);
    engine::World world;
    engine::Platform& platform = engine::Platform::Of(world);
    LoggedAttributionSdk sdk;
    auto& service = world.Persistent().CreateNode("[Attribution Service]").AddComponent<AttributionService>();
    service.Construct(sdk);

    platform.ReportPause(true);
    platform.ReportPause(false);  // Before the initialise hook: nothing.
    EXPECT_EQ(sdk.Connects(), 0);
    service.Initialize();
    EXPECT_EQ(sdk.Connects(), 1);
    platform.ReportPause(true);
    EXPECT_EQ(sdk.Connects(), 1);
    platform.ReportPause(false);
    EXPECT_EQ(sdk.Connects(), 2);

    // The platform lives on after the node. The pause and return it reports next must no longer
    // reach the service, so the count stays at 2.
    service.GetNode().Destroy();
    platform.ReportPause(true);
    platform.ReportPause(false);
    EXPECT_EQ(sdk.Connects(), 2);
    engine::Log::SetEchoToStandardError(true);
}
