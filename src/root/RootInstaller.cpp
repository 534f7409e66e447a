/*
 * Fills the application's container with the services of the whole run. FromContent reads the
 * template references and the shader list from content, then InstallBindings binds group by group.
 * Most bindings only say how a service is made, so their order within a group is free; the
 * behaviours are different, since FromTemplate makes their objects at once. Those objects are
 * handed to PersistentObjects, which destroys them with the container. The last step passes
 * services to two behaviours that the container did not build.
 */
#include "root/RootInstaller.h"

#include <fmt/format.h>

#include "common/data/assets/AssetProvider.h"
#include "common/data/migration/MigrationService.h"
#include "common/data/progress/PlayerProgressProvider.h"
#include "common/data/saving/JsonSaver.h"
#include "common/data/staticdata/StaticDataService.h"
#include "common/framework/app/AppEventEmitter.h"
#include "common/framework/app/RoutineRunner.h"
#include "common/framework/input/MobileInput.h"
#include "common/framework/scenes/LoadingCurtain.h"
#include "common/framework/scenes/SceneLoader.h"
#include "common/framework/services/IdentifierService.h"
#include "common/framework/services/ShaderVariantPrewarmer.h"
#include "common/framework/states/IStateFactory.h"
#include "common/framework/ticks/PausableTimeService.h"
#include "common/framework/ticks/UpdateRunner.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/ads/LocalAdsMediation.h"
#include "common/platform/analytics/AnalyticsPlaytimeService.h"
#include "common/platform/analytics/CustomAnalyticsReports.h"
#include "common/platform/analytics/LocalAnalyticsService.h"
#include "common/platform/attribution/AttributionService.h"
#include "common/platform/attribution/LoggedAttributionSdk.h"
#include "common/platform/prefs/PreferencesService.h"
#include "common/platform/purchasing/IAPProvider.h"
#include "common/platform/purchasing/IAPService.h"
#include "common/platform/purchasing/LoggedPurchasingCore.h"
#include "common/platform/rating/LocalRatingPrompt.h"
#include "common/platform/rating/RateMeService.h"
#include "common/platform/remote/LocalRemoteConfigSource.h"
#include "common/platform/remote/RemoteConfigService.h"
#include "common/platform/remote/UpdateOfferService.h"
#include "common/platform/settings/SettingsService.h"
#include "common/platform/settings/SoundSystemService.h"
#include "common/platform/sound/SoundBankLoader.h"
#include "engine/assets/Catalogue.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/ContentError.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Platform.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/formatting/SpeedUnitSwitch.h"
#include "game/shared/hud/MainUI.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/lootboxes/LootBoxPresenter.h"
#include "game/shared/lootboxes/LootBoxService.h"
#include "game/shared/lootboxes/LootCardsFactory.h"
#include "game/shared/purchases/PurchaseService.h"
#include "game/shared/racing/RacingDataService.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/stats/PlayerStatsHandler.h"
#include "game/shared/windows/WindowFactory.h"
#include "game/shared/windows/WindowService.h"
#include "root/AnalyticsServiceLink.h"
#include "root/PersistentObjects.h"
#include "root/UiInputModule.h"
#include "root/states/BootstrapState.h"
#include "root/states/GameLoopState.h"
#include "root/states/LoadPlayerProgressState.h"
#include "root/states/RootStateMachine.h"

namespace root {

// Needs the catalogue that Game's constructor installs. The codec writes the document's values
// into a new installer, and a fault in the content leaves as an exception before anything is
// bound.
std::unique_ptr<RootInstaller> RootInstaller::FromContent(engine::World& world, std::filesystem::path dataFolder) {
    auto installer = std::make_unique<RootInstaller>(world, std::move(dataFolder));
    const engine::Catalogue& catalogue = engine::Catalogue::Of(world);
    const engine::JsonDocument document = catalogue.LoadDocument(ContentAddress);
    engine::JsonCodec<RootInstaller>::Read(document.Root(), *installer);
    // Replaces the address with the source's name, so that later content errors point to the file
    // to edit.
    installer->_contentFile = catalogue.SourceName(catalogue.Get(ContentAddress));
    return installer;
}

// The address serves as the file name in errors until FromContent sets the real one.
RootInstaller::RootInstaller(engine::World& world, std::filesystem::path dataFolder)
    : _world(&world), _dataFolder(std::move(dataFolder)), _contentFile(std::string(ContentAddress)) {}

// The order of the groups is fixed at three points: the first sets `_objects`, which FromTemplate
// uses; the gameplay behaviours resolve ResourceService, which needs its dependencies bound by
// then; and InjectBehaviors resolves services from several groups, so it comes last.
void RootInstaller::InstallBindings(engine::Container& container) {
    BindDeviceAndStandIns(container);
    BindRootStateMachine(container);
    BindCoreServices(container);
    BindCoreBehaviors(container);
    BindGameplayServices(container);
    BindGameplayBehaviors(container);
    BindInfrastructureServices(container);
    InjectBehaviors(container);
    // The container owns the keeper, and the pointer is not needed past the install. FromTemplate
    // must not be called after this.
    _objects = nullptr;
}

// Makes the object under the world's persistent node, names it and returns the component T on its
// root. `field` is the key in the content and is used only in error messages. A component on a
// child does not count.
template <typename T>
T& RootInstaller::FromTemplate(const engine::TemplateRef& reference, std::string_view field,
                               std::string_view objectName) {
    if (reference.Empty()) throw engine::ContentError(_contentFile, std::string(field), "names no template");
    engine::Node& object = reference.Instantiate(_world->Persistent());
    // Kept before the component is checked, so that an object from a wrong template is also
    // destroyed with the container.
    _objects->Keep(object);
    object.SetName(std::string(objectName));
    T* component = object.GetComponent<T>();
    if (!component)
        throw engine::ContentError(
            _contentFile, std::string(field),
            fmt::format("the root of \"{}\" has no {}", reference.Address, engine::TypeName<T>()));
    return *component;
}

// Binds the device side and the local or logging implementations of the platform interfaces.
// Callers ask for the interface, so replacing one of these means changing its line here.
void RootInstaller::BindDeviceAndStandIns(engine::Container& container) {
    // These two stay ahead of all other bindings, and in this order: disposal runs backwards, so
    // the link lets go of the analytics service before the objects are destroyed.
    container.BindInterfacesAndSelfTo<PersistentObjects>();
    // Resolved at once, because the later groups make objects while the container is still being
    // filled.
    _objects = &container.Resolve<PersistentObjects>();
    // Its constructor takes IAnalyticsService, which is bound further down, so it cannot be
    // resolved before that.
    container.BindInterfacesAndSelfTo<AnalyticsServiceLink>();

    const engine::DataFolder dataFolder(_dataFolder);
    // Platform and SoundSystem belong to the world, so the container is given the existing
    // instances and makes none.
    container.Bind<engine::Platform>().ToSelf().FromInstance(engine::Platform::Of(*_world));
    // A world without a sound system gets no binding for it.
    if (auto* sound = _world->FindSystem<engine::SoundSystem>())
        container.Bind<engine::SoundSystem>().ToSelf().FromInstance(*sound);
    // The path is copied into the function, which may run after the installer is gone.
    container.Bind<engine::Preferences>().ToSelf().FromMethod(
        [folder = _dataFolder] { return std::make_unique<engine::Preferences>(folder); });
    // Asks the container for Preferences when it is called, so the binding above decides which
    // folder is read.
    container.Bind<common::PreferencesService>().ToSelf().FromMethod([](engine::Container& owner) {
        return std::make_unique<common::PreferencesService>(owner.Resolve<engine::Preferences>());
    });

    container.Bind<common::IAnalyticsService>().To<common::LocalAnalyticsService>().WithArguments(dataFolder);
    container.Bind<common::IAnalyticsReports>().To<common::CustomAnalyticsReports>();
    container.Bind<common::IRemoteConfigSource>().To<common::LocalRemoteConfigSource>().WithArguments(dataFolder);
    container.Bind<common::AdsMediation>().To<common::LocalAdsMediation>();
    container.Bind<common::IPurchasingCore>().To<common::LoggedPurchasingCore>();
    container.Bind<common::IAttributionSdk>().To<common::LoggedAttributionSdk>();
    // With its interfaces, so that its initialise hook counts the run's launch.
    container.BindInterfacesTo<common::LocalRatingPrompt>();
    container.Bind<common::ISoundService>().To<common::SoundSystemService>();
    container.Bind<common::ISpeedUnitSwitch>().To<game::shared::SpeedUnitSwitch>();
}

// Nothing is resolved here, so the states may depend on services that later groups bind.
void RootInstaller::BindRootStateMachine(engine::Container& container) {
    container.BindInterfacesAndSelfTo<RootStateMachine>();
    container.BindInterfacesAndSelfTo<BootstrapState>();
    container.BindInterfacesAndSelfTo<LoadPlayerProgressState>();
    container.BindInterfacesAndSelfTo<GameLoopState>();
}

void RootInstaller::BindCoreServices(engine::Container& container) {
    container.Bind<common::ITimeService>().To<common::PausableTimeService>();
    container.Bind<common::IAssetProvider>().To<common::AssetProvider>();
    // RaycastService, not written yet: container.Bind<common::IRaycastService>().To<common::RaycastService>();
    container.Bind<common::IIdentifierService>().To<common::IdentifierService>();
    container.Bind<common::IStateFactory>().To<common::StateFactory>();
    // This is the common loader for the services, not the engine::SceneLoader with which
    // Game::Start loads the Boot scene.
    container.Bind<common::ISceneLoader>().To<common::SceneLoader>();
    // Bound with its interfaces, so that the container can run its hooks. Writes still pending
    // after the disposal are flushed by Game::Shutdown.
    container.BindInterfacesAndSelfTo<common::JsonSaver>().FromMethod(
        [folder = _dataFolder] { return std::make_unique<common::JsonSaver>(engine::DataFolder(folder)); });
    container.BindInterfacesAndSelfTo<common::UpdateRunner>();
    container.BindInterfacesAndSelfTo<common::FixedUpdateRunner>();
    container.BindInterfacesAndSelfTo<common::MobileInput>();
}

// Each FromTemplate call makes its object during the install, so a reference that is empty or
// leads to the wrong template stops the start-up here and not at first use.
void RootInstaller::BindCoreBehaviors(engine::Container& container) {
    container.Bind<common::ILoadingCurtain>().To<common::LoadingCurtain>().FromInstance(
        FromTemplate<common::LoadingCurtain>(_loadingCurtain, "_loadingCurtain", "[Loading Curtain]"));
    container.Bind<common::IRoutineRunner>().To<common::RoutineRunner>().FromInstance(
        FromTemplate<common::RoutineRunner>(_routineRunner, "_routineRunner", "[Routine Runner]"));
    container.Bind<common::AppEventEmitter>().ToSelf().FromInstance(
        FromTemplate<common::AppEventEmitter>(_eventEmitter, "_eventEmitter", "[Event Emitter]"));
    // Still without its SDK at this point: InjectBehaviors hands it over through Construct.
    container.BindInterfacesAndSelfTo<common::AttributionService>().FromInstance(
        FromTemplate<common::AttributionService>(_attributionService, "_attributionService", "[Attribution Service]"));
}

// Only describes how the services are made. WindowService, for one, takes the WindowFactory bound
// on the line after it, which works because neither is made yet.
void RootInstaller::BindGameplayServices(engine::Container& container) {
    container.BindInterfacesAndSelfTo<common::SettingsService>();
    container.BindInterfacesAndSelfTo<game::shared::WindowService>();
    container.BindInterfacesAndSelfTo<game::shared::WindowFactory>();
    // With its hooks: they listen to the claim button and fill the card pool. Made with the card factory (next) and
    // the chest presenter (the next group's last).
    container.BindInterfacesAndSelfTo<game::shared::LootBoxService>();
    container.BindInterfacesAndSelfTo<game::shared::LootCardsFactory>();
    container.BindInterfacesAndSelfTo<game::shared::MainUIController>();
    container.Bind<game::shared::ResourceService>().ToSelf();
    container.Bind<common::IStaticDataService>().To<common::StaticDataService>();
    container.BindInterfacesAndSelfTo<common::PlayerProgressProvider>();
    // Its dispose hook stops and releases the car's loops at shutdown.
    container.BindInterfacesAndSelfTo<game::shared::PlayerSoundController>();
    container.BindInterfacesAndSelfTo<game::shared::PlayerStatsHandler>();
    container.BindInterfacesAndSelfTo<game::shared::RacingDataService>();
}

// Resolving ResourceService in the middle of the install makes it now, with all it depends on. A
// new dependency of it must therefore be bound in this group before that call, or in an earlier
// one.
void RootInstaller::BindGameplayBehaviors(engine::Container& container) {
    // The HUD's currency counters find their currencies as they wake: the shared table is read from the
    // preferences first.
    container.Resolve<game::shared::ResourceService>();
    container.Bind<game::shared::MainUI>().ToSelf().FromInstance(
        FromTemplate<game::shared::MainUI>(_mainUI, "_mainUI", "[Main UI]"));
    container.Bind<common::SoundBankLoader>().ToSelf().FromInstance(
        FromTemplate<common::SoundBankLoader>(_bankLoader, "_bankLoader", "[Sound Bank Loader]"));
    container.Bind<UiInputModule>().ToSelf().FromInstance(
        FromTemplate<UiInputModule>(_inputModule, "_inputModule", "[Input Module]"));
    // Bound under both types to one instance: InjectBehaviors asks for the class, whose Construct
    // it calls, while others can ask for the interface.
    container.Bind<game::shared::LootBoxPresenter, game::shared::ILootBoxPresenter>()
        .To<game::shared::LootBoxPresenter>()
        .FromInstance(FromTemplate<game::shared::LootBoxPresenter>(_lootBoxPresenter, "_lootBoxPresenter",
                                                                   "[Loot Box Presenter]"));
}

// Plain bindings again, with no object made from a template. Those bound with their interfaces can
// take part in the container's hooks; the ones bound to themselves are found only by their own
// type.
void RootInstaller::BindInfrastructureServices(engine::Container& container) {
    container.BindInterfacesAndSelfTo<common::IAPProvider>();
    container.Bind<common::IAPService>().ToSelf();
    container.Bind<common::MigrationService>().ToSelf();
    // The prewarmer shares ownership of a collection built from the installer's list, so it does
    // not depend on the installer, which is gone once Start returns.
    container.Bind<common::ShaderVariantPrewarmer>().ToSelf().WithArguments(
        std::make_shared<engine::ShaderVariantCollection>(_shadersToPrewarm));
    container.Bind<common::UpdateOfferService>().ToSelf();
    container.Bind<common::RemoteConfigService>().ToSelf();
    container.Bind<common::RateMeService>().ToSelf();
    container.BindInterfacesAndSelfTo<common::AnalyticsPlaytimeService>();
    container.BindInterfacesAndSelfTo<common::ADSService>();
    container.Bind<game::shared::PurchaseService>().ToSelf();
}

// Template objects are made without constructor arguments from the container, so their
// dependencies are passed by hand. This happens before Game::Start calls Initialize, so the hooks
// find both behaviours complete.
void RootInstaller::InjectBehaviors(engine::Container& container) {
    container.Resolve<common::AttributionService>().Construct(container.Resolve<common::IAttributionSdk>());
    // Resolving the two controllers also makes them here if nothing has asked for them yet, along
    // with what they need. A behaviour that gains a dependency must have it added to its Construct
    // call.
    container.Resolve<game::shared::LootBoxPresenter>().Construct(
        container.Resolve<game::shared::PlayerSoundController>(), container.Resolve<game::shared::MainUIController>());
}

}  // namespace root
