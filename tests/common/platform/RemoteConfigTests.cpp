/*
 * Follows a remote configuration file to a forced update: the source reads the file, the remote
 * service keeps the parsed values, and the offer service compares the Android version with the
 * application's own. When an update is required, it opens a window, raises the HUD's top canvas
 * and fires a signal. Initialize must finish before CheckForRequiredUpdate, which works from the
 * values already held.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/remote/LocalRemoteConfigSource.h"
#include "common/platform/remote/RemoteConfigService.h"
#include "common/platform/remote/UpdateOfferService.h"
#include "common/platform/remote/UpdateOfferWindow.h"
#include "common/platform/settings/SettingsConstants.h"
#include "engine/device/Platform.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

using namespace common;
using namespace common::testing;

TEST(UpdateOfferService, ComparesVersionsPartByPart) {
    struct Case {
        const char* Version;
        const char* Other;
        bool Older;
    };
    const Case cases[] = {
        {"1.2.3", "1.10.0", true}, {"1.2.3", "1.2.3", false}, {"1.0.9", "1.0.10", true},
        {"2.0", "1.9", false},     {" 1 .+2", "1.3", true},   {"1.3.0", "1.2.9", false},
    };
    // Parts compare as numbers: 1.2.3 is older than 1.10.0 because 2 is less than 10, though as
    // text "10" sorts before "2". Blanks and a plus sign around a part are accepted, so " 1 .+2"
    // counts as 1.2.
    for (const Case& c : cases)
        EXPECT_EQ(UpdateOfferService::VersionIsMinorThan(c.Version, c.Other), c.Older) << c.Version;

    // Versions with different numbers of parts are refused, not padded with zeros, so "1.2"
    // against "1.2.0" throws just as a letter or a missing part does.
    for (const auto& [version, other] : {std::pair{"1.2", "1.2.0"}, {"1.x", "1.2"}, {"1..2", "1.0.2"}, {"", "1"}})
        EXPECT_THROW(UpdateOfferService::VersionIsMinorThan(version, other), std::invalid_argument) << version;
    // The part has digits only but exceeds a 32-bit integer, which ends at 2147483647, hence a
    // different exception type.
    EXPECT_THROW(UpdateOfferService::VersionIsMinorThan("1.99999999999", "1.0"), std::out_of_range);
}

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() {
        // Keeps expected warnings off the test output; the tests still read them through the log
        // capture.
        engine::Log::SetEchoToStandardError(false);
        bus.DeclareSignal<UpdateRequiredSignal>(engine::NoSubscribers::Allow);
        subscription = bus.Subscribe<UpdateRequiredSignal>([this] { ++updateSignals; });
        platform.UrlOpener = [this](const std::string& url) { opened.push_back(url); };
    }

    void WriteRemote(std::string_view json) { data.Write(LocalRemoteConfigSource::FileName, json); }
    void StartUp() { Complete(world, remote.Initialize()); }

    LogCapture log;
    engine::World world;
    engine::Platform& platform = engine::Platform::Of(world);
    ScratchData data;
    LocalRemoteConfigSource source{data.Folder};
    RemoteConfigService remote{source, platform};
    FakeWindows windows;
    FakeHud hud;
    engine::SignalBus bus;
    // Declared after the bus so that it is destroyed before it.
    engine::SignalSubscription subscription;
    int updateSignals = 0;
    std::vector<std::string> opened;
    UpdateOfferService offer{remote, windows, hud, bus, platform};
};

}  // namespace

TEST_F(RemoteConfigTest, ReadsTheFourKeysFromTheFlatFile) {
    // One flag is a JSON boolean and the other the text "TRUE"; both have to read as true, and the
    // unrelated key is ignored.
    WriteRemote(R"({"actual_version_android":"1.4.0","actual_version_ios":"1.3.2",)"
                R"("hard_update_android":true,"hard_update_ios":"TRUE","unrelated":7})");
    StartUp();
    ASSERT_TRUE(remote.Config());
    EXPECT_EQ(*remote.Config(), (RemoteConfig{"1.4.0", "1.3.2", true, true}));
}

TEST_F(RemoteConfigTest, OfflineOrUnreadableItStaysEmptyWithoutFailing) {
    WriteRemote(R"({"actual_version_android":"9.0.0","hard_update_android":true})");
    // The file is valid and would demand an update, so the empty configuration below can only come
    // from being offline.
    platform.SetInternetReachable(false);
    StartUp();
    EXPECT_FALSE(remote.Config());
    platform.SetInternetReachable(true);  // Back by the time the game loop starts: still no offer.
    offer.CheckForRequiredUpdate();
    EXPECT_FALSE(offer.IsUpdateRequired());

    // Valid JSON with the wrong root: an array has no keys to read, so the configuration stays
    // empty and the start still completes.
    WriteRemote(R"(["not", "an", "object"])");
    StartUp();
    EXPECT_FALSE(remote.Config());
    EXPECT_TRUE(windows.Opened.empty());
}

TEST_F(RemoteConfigTest, TheHardFlagAndAnOlderVersionOpenTheOffer) {
    struct Case {
        const char* Remote;
        const char* Application;
        bool Required;
    };
    const Case cases[] = {
        {R"({"actual_version_android":"1.0.10","hard_update_android":false})", "1.0.9", false},
        {R"({"actual_version_android":"1.0.10","hard_update_android":true})", "1.0.10", false},
        // The iOS pair does not decide.
        {R"({"actual_version_ios":"9.0.0","hard_update_ios":true})", "1.0.0", false},
        // A malformed remote version means no update.
        {R"({"actual_version_android":"1.1","hard_update_android":true})", "1.0.9", false},
        {R"({"actual_version_android":"1.0.x","hard_update_android":true})", "1.0.9", false},
        {R"({"actual_version_android":"1.0.10","hard_update_android":true})", "1.0.9", true},
    };
    // Services are new for each case, but the windows, the HUD and the signal count are shared and
    // add up. The one case that requires an update therefore has to stay last, or the zeros
    // expected after it would fail.
    for (const Case& c : cases) {
        WriteRemote(c.Remote);
        RemoteConfigService fresh(source, platform);
        Complete(world, fresh.Initialize());
        UpdateOfferService check(fresh, windows, hud, bus, platform);
        // Set after the offer service is built: the application version is read when the check
        // runs.
        platform.Version = c.Application;
        check.CheckForRequiredUpdate();
        EXPECT_EQ(check.IsUpdateRequired(), c.Required) << c.Remote;
        EXPECT_EQ(windows.Opened.size(), c.Required ? 1u : 0u) << c.Remote;
        EXPECT_EQ(updateSignals, c.Required ? 1 : 0) << c.Remote;
    }
    EXPECT_EQ(hud.TopCanvasCalls, 1);
    // One warning for each malformed remote version: "1.1" has two parts against three, and
    // "1.0.x" has a letter.
    EXPECT_EQ(log.Warnings.size(), 2u);
}

TEST_F(RemoteConfigTest, TheDownloadButtonOpensTheStoreClosesTheWindowAndQuits) {
    WriteRemote(R"({"actual_version_android":"2.0.0","hard_update_android":true})");
    StartUp();
    offer.CheckForRequiredUpdate();
    // Asserted, because the press below needs the window that this check opened.
    ASSERT_EQ(windows.Opened, std::vector<WindowType>{WindowType::UpdateOffer});
    windows.Press(WindowType::UpdateOffer);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(SettingsConstants::GooglePlayLink)});
    EXPECT_FALSE(windows.Shown[WindowType::UpdateOffer]);
    // Quitting is a state the platform records, so the test can go on and look at it.
    EXPECT_TRUE(platform.Quitting());
}

TEST(UpdateOfferWindow, RunsTheDownloadActionUntilCleanedUp) {
    engine::World world;
    engine::Node& node = world.Persistent().CreateNode("[Update Offer]");
    auto& button = node.CreateChild("Download").AddComponent<engine::Button>();
    auto& window = node.AddComponent<UpdateOfferWindow>();
    window.Wire(&button);
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(window.Type, WindowType::UpdateOffer);
    int downloads = 0;
    window.Setup([&] { ++downloads; });
    button.Click();
    window.Cleanup();
    // The button still exists and can be clicked, but Cleanup has detached the action, so the
    // count stays at 1.
    button.Click();
    EXPECT_EQ(downloads, 1);
}
