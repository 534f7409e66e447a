/*
 * Binds the platform services in one container, with fakes for the parts that belong to other
 * areas, and takes them through initialise, tick, late tick and dispose. What it checks is that
 * every contract a started service asks for can be resolved and that the services share their
 * instances. The detailed behaviour of most of them is not examined here.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/data/FakeStaticData.h"
#include "common/data/progress/PlayerProgressProvider.h"
#include "common/framework/ticks/PausableTimeService.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/ads/LocalAdsMediation.h"
#include "common/platform/analytics/AnalyticsPlaytimeService.h"
#include "common/platform/analytics/CustomAnalyticsReports.h"
#include "common/platform/analytics/LocalAnalyticsService.h"
#include "common/platform/prefs/PreferencesService.h"
#include "common/platform/purchasing/IAPService.h"
#include "common/platform/purchasing/LoggedPurchasingCore.h"
#include "common/platform/rating/LocalRatingPrompt.h"
#include "common/platform/rating/RateMeService.h"
#include "common/platform/remote/LocalRemoteConfigSource.h"
#include "common/platform/remote/UpdateOfferService.h"
#include "common/platform/settings/SettingsService.h"
#include "engine/device/Platform.h"
#include "engine/inject/Container.h"
#include "engine/inject/ContractBuilder.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/World.h"

using namespace common;
using namespace common::testing;

TEST(PlatformServices, ResolveAndStartInOneContainer) {
    LogCapture log;
    engine::World world;
    engine::Platform& platform = engine::Platform::Of(world);
    ScratchData data;
    // Works inside the scratch folder, so the store starts empty. The folder is declared first and
    // therefore outlives the store.
    engine::Preferences store(data.Folder.Path());
    PreferencesService preferences(store);

    engine::Container container;
    engine::SignalBus& bus = engine::SignalBus::Install(container);
    // Nothing in this test listens to these two signals, so they are declared as allowed to fire
    // without subscribers.
    bus.DeclareSignal<ChangedSpeedUnitSignal>(engine::NoSubscribers::Allow);
    bus.DeclareSignal<UpdateRequiredSignal>(engine::NoSubscribers::Allow);
    // The platform and the preferences are made outside the container and handed in. Both are
    // declared before it, so they still exist when it is destroyed.
    container.Bind<engine::Platform>().ToSelf().FromInstance(platform);
    container.Bind<PreferencesService>().ToSelf().FromInstance(preferences);
    container.Bind<ITimeService>().To<PausableTimeService>();
    container.Bind<ISaver>().To<MemorySaver>();
    container.Bind<IMainUIController>().To<FakeHud>();
    container.Bind<IWindowService>().To<FakeWindows>();
    container.Bind<ISoundService>().To<FakeSound>();
    container.Bind<ISpeedUnitSwitch>().To<FakeSpeedUnit>();
    container.Bind<IStaticDataService>().To<FakeStaticData>();
    container.Bind<IPlayerProgressProvider>().To<PlayerProgressProvider>();

    // The folder is not bound as a contract, so each service that writes or reads files is given
    // it as an explicit argument.
    container.BindInterfacesTo<LocalAnalyticsService>().WithArguments(data.Folder);
    container.BindInterfacesTo<CustomAnalyticsReports>();
    container.BindInterfacesTo<LocalRemoteConfigSource>().WithArguments(data.Folder);
    container.BindInterfacesTo<LocalAdsMediation>();
    container.BindInterfacesAndSelfTo<LocalRatingPrompt>();
    container.BindInterfacesTo<LoggedPurchasingCore>();
    container.BindInterfacesAndSelfTo<SettingsService>();
    container.Bind<RemoteConfigService>().ToSelf();
    container.Bind<UpdateOfferService>().ToSelf();
    container.BindInterfacesAndSelfTo<AnalyticsPlaytimeService>();
    container.BindInterfacesAndSelfTo<ADSService>();
    container.Bind<RateMeService>().ToSelf();
    container.Bind<IAPProvider>().ToSelf();
    container.Bind<IAPService>().ToSelf();
    // Has to follow all the bindings: the expectations below look at what the services did when
    // they were started.
    container.Initialize();

    EXPECT_TRUE(platform.ScreenNeverSleeps);
    // The store was empty, so the first launch counts as 1.
    EXPECT_EQ(store.GetInt(LocalRatingPrompt::LaunchesKey), 1);
    // The cast throws if another mediation was bound. Seeing 120 shows that the ad service was
    // initialised and that it received the same mediation instance that is resolved here.
    EXPECT_EQ(dynamic_cast<LocalAdsMediation&>(container.Resolve<AdsMediation>()).InterstitialInterval(), 120);
    // These three calls only have to return without throwing; their effects are not checked.
    container.Resolve<UpdateOfferService>().CheckForRequiredUpdate();
    container.Resolve<RateMeService>().TryToOpenRateMe();
    container.Resolve<IAPService>().StartPurchase("none");
    container.Tick();
    container.LateTick();
    container.Dispose();
    // Read after Dispose, and only for presence: how many minutes were stored does not matter
    // here.
    EXPECT_TRUE(store.HasKey("analytics | playtime_minutes"));
}
