/*
 * Checks the scene handles, then records in eight steps which class answers each request and how
 * many instances of it there are. A binding without AsTransient gives one instance that the whole
 * scene shares, and classes that pass state to one another rely on that; AsTransient gives each
 * requester its own. Because binding order is also hook order, moving a line or a step changes how
 * the scene starts up. Dependencies that no step binds, such as the time and ad services of the
 * bonus handler, are found in the application's container.
 */
#include "game/idle/IdleGameInstaller.h"

#include <functional>
#include <stdexcept>
#include <string>

// Every dependency's type must be complete where the bindings are made.
#include "common/data/assets/IAssetProvider.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/input/IInputService.h"
#include "common/framework/input/InputServiceInitializer.h"
#include "common/framework/scenes/ILoadingCurtain.h"
#include "common/framework/scenes/ISceneLoader.h"
#include "common/framework/states/IStateFactory.h"
#include "common/framework/ticks/ITimeService.h"
#include "common/framework/ticks/UpdateRunner.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "common/platform/prefs/PreferencesService.h"
#include "common/platform/rating/RateMeService.h"
#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/idle/bonuses/IdleBonusEffectProvider.h"
#include "game/idle/bonuses/IdleStatsBonusHandler.h"
#include "game/idle/camera/IdleCameraService.h"
#include "game/idle/camera/IdleCamerasProvider.h"
#include "game/idle/chests/IdleChestDistanceAnalyticsService.h"
#include "game/idle/chests/IdleDistanceChestService.h"
#include "game/idle/factories/IdleGameplayFactory.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/idle/hud/IdleUIController.h"
#include "game/idle/hud/IdleUIFactory.h"
#include "game/idle/income/IncomeAddService.h"
#include "game/idle/player/IOvertakeTraffic.h"
#include "game/idle/player/IdlePlayerController.h"
#include "game/idle/player/IdlePlayerFresnelAnimator.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerModelFactory.h"
#include "game/idle/player/IdlePlayerMoveController.h"
#include "game/idle/player/IdlePlayerOvertakeController.h"
#include "game/idle/player/IdlePlayerSpeedController.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/road/IdleTrafficControllerFactory.h"
#include "game/idle/road/IdleTrafficRoadController.h"
#include "game/idle/road/IdleTrafficStopSegmentController.h"
#include "game/idle/stamina/StaminaHandleService.h"
#include "game/idle/states/IdleBootState.h"
#include "game/idle/states/IdleGameLoopState.h"
#include "game/idle/states/IdleLoadFailedView.h"
#include "game/idle/states/IdleSetupState.h"
#include "game/idle/states/IdleStateMachine.h"
#include "game/idle/traffic/IdleMainPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleNPCController.h"
#include "game/idle/traffic/IdleNPCService.h"
#include "game/idle/traffic/IdleNPCSpawnPathDataProvider.h"
#include "game/idle/traffic/IdleTrafficPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleTrafficRoadLineController.h"
#include "game/idle/traffic/IdleTrafficStopSegmentLineController.h"
#include "game/idle/tuning/IdleTuningService.h"
#include "game/idle/tutorial/IdleTutorialLinks.h"
#include "game/idle/tutorial/IdleTutorialService.h"
#include "game/idle/tutorial/IdleTutorialUIService.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/CarTurningsHandler.h"
#include "game/shared/cars/IdleCarLaneSwitcher.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/lootboxes/LootBoxService.h"
#include "game/shared/purchases/PurchaseService.h"
#include "game/shared/racing/RacingDataService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/road/RoadTrackSubstituteService.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/stats/PlayerStatsHandler.h"
#include "game/shared/traffic/NPCColorProvider.h"
#include "game/shared/traffic/NPCFactory.h"
#include "game/shared/traffic/NPCPoolingService.h"
#include "game/shared/traffic/NPCSoundController.h"
#include "game/shared/traffic/NPCSpawnDataHandler.h"
#include "game/shared/windows/WindowService.h"

namespace game::idle {

namespace {

// A template because the handles point to different types. The field's name is passed as text so
// that the message says which handle to fill and on which node, as in: IdleGameInstaller on
// "Context" has no _camera.
template <typename T>
void Require(const engine::Handle<T>& field, const char* name, const engine::Node& node) {
    if (!field) throw std::logic_error("IdleGameInstaller on \"" + node.Name() + "\" has no " + name);
}

}  // namespace

// The checks come first, so a scene with one of these three handles unset throws before the view
// is logged and before any binding is made. BindServices and BindUI dereference _camerasProvider
// and _gameView and count on this.
void IdleGameInstaller::InstallBindings(engine::Container& container) {
    Require(_gameView, "_gameView", GetNode());
    Require(_camera, "_camera", GetNode());
    Require(_camerasProvider, "_camerasProvider", GetNode());
    common::CustomAnalyticsService::LogView(common::Views::Idle);
    // A service's place among the initialise hooks is set by these eight calls and then by the
    // lines inside each step. Put a new service after those whose hooks have to run before its
    // own.
    BindStateMachine(container);
    BindFactories(container);
    BindPlayerDependencies(container);
    BindCarsDependencies(container);
    BindNPCDependencies(container);
    BindTrafficDependencies(container);
    BindServices(container);
    BindUI(container);
}

void IdleGameInstaller::BindStateMachine(engine::Container& container) {
    // The load-failed view is not bound; it reaches the state machine as an extra constructor
    // argument. The handle itself is passed and not dereferenced, so an unset view does not stop
    // the installation here.
    container.BindInterfacesAndSelfTo<IdleStateMachine>().WithArguments(_loadFailedView);
    // Users ask for IStateFactory; the concrete StateFactory is not registered under its own type.
    container.Bind<common::IStateFactory>().To<common::StateFactory>();
    container.BindInterfacesAndSelfTo<IdleBootState>();
    container.BindInterfacesAndSelfTo<IdleSetupState>();
    container.BindInterfacesAndSelfTo<IdleGameLoopState>();
}

void IdleGameInstaller::BindFactories(engine::Container& container) {
    // Both factories are bound by class alone, which registers none of their interfaces. One that
    // gains an initialise or dispose hook needs BindInterfacesAndSelfTo instead, or the container
    // will not find the hook.
    container.Bind<IdleGameplayFactory>().ToSelf();
    container.Bind<IdleUIFactory>().ToSelf();
}

void IdleGameInstaller::BindPlayerDependencies(engine::Container& container) {
    // Binding the interfaces along with the class lets the container find a service's hooks, while
    // other services can still ask for the class itself.
    container.BindInterfacesAndSelfTo<IdlePlayerController>();
    container.BindInterfacesAndSelfTo<IdlePlayerMoveController>();
    container.BindInterfacesAndSelfTo<IdlePlayerOvertakeController>();
    container.BindInterfacesAndSelfTo<IdlePlayerSpeedController>();
    container.BindInterfacesAndSelfTo<IdlePlayerFresnelAnimator>();
    container.Bind<shared::IdleCarLaneSwitcher>().ToSelf();
    container.Bind<shared::CarTurningsHandler>().ToSelf();
    container.BindInterfacesAndSelfTo<StaminaHandleService>();
    container.BindInterfacesAndSelfTo<IncomeAddService>();
    container.Bind<IdlePlayerStatsProvider>().ToSelf();
    container.Bind<shared::CarDetailHandleService>().ToSelf();
    // The container gets the model from this function and does not construct it directly. Creating
    // the factory through the container fills in the factory's own dependencies; the factory is
    // not bound, so it serves only this call. The binding is shared, so the camera service follows
    // the same model that the player's services use.
    container.Bind<IdlePlayerModel>().ToSelf().FromMethod(
        [](engine::Container& owner) { return owner.Create<IdlePlayerModelFactory>()->Create(); });
}

void IdleGameInstaller::BindCarsDependencies(engine::Container& container) {
    // Transient, so each class that asks for a mover holds one of its own and does not share it
    // with another car.
    container.Bind<shared::PathMoveController>().ToSelf().AsTransient();
    container.Bind<shared::CarMoveByPointController>().ToSelf().AsTransient();
}

void IdleGameInstaller::BindNPCDependencies(engine::Container& container) {
    // Each request makes a new controller and a new sound controller, while the colour provider
    // and the factory below are shared by the whole scene.
    container.Bind<IdleNPCController>().ToSelf().AsTransient();
    container.Bind<shared::NPCSoundController>().ToSelf().AsTransient();
    container.BindGeneric<shared::NPCPoolingService>();
    container.BindGeneric<shared::NPCSpawnDataHandler>();
    container.Bind<shared::NPCColorProvider>().ToSelf();
    container.Bind<shared::NPCFactory>().ToSelf();
    container.BindInterfacesAndSelfTo<IdleMainPackSpawnDataHandler>();
    // Also the overtakes' traffic (IOvertakeTraffic).
    container.BindInterfacesAndSelfTo<IdleNPCService>();
}

void IdleGameInstaller::BindTrafficDependencies(engine::Container& container) {
    container.BindInterfacesAndSelfTo<IdleRoadService>();
    // The side-traffic controllers that the road service asks for, made through this container.
    container.BindInterfacesTo<IdleTrafficControllerFactory>();
    // The six classes from here on are transient under their interfaces as well: two requests give
    // two separate objects, whichever type is asked for. State that side traffic has to share
    // belongs in a shared service such as the road service.
    container.BindInterfacesAndSelfTo<IdleTrafficPackSpawnDataHandler>().AsTransient();
    container.BindInterfacesAndSelfTo<IdleNPCSpawnPathDataProvider>().AsTransient();
    container.BindInterfacesAndSelfTo<IdleTrafficRoadLineController>().AsTransient();
    container.BindInterfacesAndSelfTo<IdleTrafficRoadController>().AsTransient();
    container.BindInterfacesAndSelfTo<IdleTrafficStopSegmentLineController>().AsTransient();
    container.BindInterfacesAndSelfTo<IdleTrafficStopSegmentController>().AsTransient();
}

void IdleGameInstaller::BindServices(engine::Container& container) {
    container.Bind<shared::RoadTrackSubstituteService>().ToSelf();
    container.Bind<shared::RoadTrackFactory>().ToSelf();
    // Registered under its interfaces only, so no class can ask for the initializer by its own
    // type. The camera goes in as the handle that InstallBindings has checked.
    container.BindInterfacesTo<common::InputServiceInitializer>().WithArguments(_camera);
    // std::ref passes the scene's own provider by reference, which is what the constructor takes;
    // the bare object would be passed on as a value. The constructor's other parameter, the player
    // model, is not given here and is resolved from the container.
    container.BindInterfacesAndSelfTo<IdleCameraService>().WithArguments(std::ref(*_camerasProvider));
    container.Bind<IdleTuningService>().ToSelf();
    container.BindInterfacesAndSelfTo<IdleTutorialService>();
    // What the tutorial sees of the car, the chests and the HUD.
    container.BindInterfacesTo<IdleTutorialCarLink>();
    container.BindInterfacesTo<IdleTutorialChestsLink>();
    container.BindInterfacesTo<IdleTutorialHudLink>();
    // The interfaces are needed here because the idle loop drives the chests through
    // IIdleChestService.
    container.BindInterfacesAndSelfTo<IdleDistanceChestService>();
    // It has no hooks and no interfaces: itself.
    container.Bind<IdleChestDistanceAnalyticsService>().ToSelf();
    container.BindInterfacesAndSelfTo<IdleStatsBonusHandler>();
    // This has to stay a single shared instance: the bonus handler writes the effects into it and
    // the idle stats read them back. A second instance would stay neutral, with an income
    // multiplier of 1 while the double income bonus runs.
    container.BindInterfacesAndSelfTo<IdleBonusEffectProvider>();
}

void IdleGameInstaller::BindUI(engine::Container& container) {
    container.BindInterfacesAndSelfTo<IdleUIController>();
    container.BindInterfacesAndSelfTo<IdleTutorialUIService>();
    // Hands out the HUD component that already stands in the scene, so the container does not
    // build a second one.
    container.Bind<IdleGameUI>().ToSelf().FromInstance(*_gameView);
}

}  // namespace game::idle
