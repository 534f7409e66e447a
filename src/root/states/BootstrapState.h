// The first start-up state: engine settings, configs, remote services, purchases, asset and shader warm-ups and the
// sound banks, before the saved progress loads.
#pragma once

#include <array>
#include <string_view>

#include "common/data/assets/AssetLabels.h"
#include "common/data/assets/AssetNames.h"
#include "engine/inject/Deps.h"
#include "root/states/RootState.h"

namespace common {
class IAPService;
class IAssetProvider;
class IStaticDataService;
class RemoteConfigService;
class ShaderVariantPrewarmer;
}  // namespace common

namespace engine {
class Platform;
}

namespace game::shared {
class LootBoxPresenter;
class MainUIController;
class WindowService;
}  // namespace game::shared

namespace root {

class RootStateMachine;

/// Its steps run one after another, but for the two service start-ups and the nine warm-ups, which each run side
/// by side. Nothing is caught: a failing step ends the start-up there, and the game stays on the Boot scene.
class BootstrapState final : public RootState {
public:
    using Inject = engine::Deps<RootStateMachine&, common::IStaticDataService&, common::IAssetProvider&,
                                common::ShaderVariantPrewarmer&, game::shared::WindowService&,
                                game::shared::MainUIController&, common::IAPService&, common::RemoteConfigService&,
                                game::shared::LootBoxPresenter&, engine::Platform&>;

    static constexpr int TargetFrameRate = 60;
    /// Warmed together during start-up, in this order, so that the first scenes and windows load without reading
    /// files. The checkpoint marks and the chest's render texture are left to load when first needed.
    static constexpr std::array<std::string_view, 9> WarmupLabels = {
        common::AssetLabels::PrewarmLabel,
        common::AssetNames::IdleTuningButton,
        common::AssetNames::IdleBonusButton,
        common::AssetNames::RaceFinishLine,
        common::AssetNames::LootCard,
        common::AssetNames::GarageTuningButton,
        common::AssetNames::GarageDetailPanel,
        common::AssetNames::GarageDetailButton,
        common::AssetNames::GarageCarProjectButton,
    };

    BootstrapState(RootStateMachine& stateMachine, common::IStaticDataService& staticData,
                   common::IAssetProvider& assetProvider, common::ShaderVariantPrewarmer& shaderPrewarmer,
                   game::shared::WindowService& windowService, game::shared::MainUIController& mainUIController,
                   common::IAPService& iapService, common::RemoteConfigService& remoteConfig,
                   game::shared::LootBoxPresenter& lootBoxPresenter, engine::Platform& platform);

    /// Completes when the rest of the start-up has: it ends by entering LoadPlayerProgressState.
    engine::Task<> Enter(engine::CancellationToken token) override;
    /// Nothing to undo.
    engine::Task<> Exit(engine::CancellationToken token) override;

private:
    /// The asset catalogue and the configs together, then remote configuration, then the purchase catalogue.
    engine::Task<> InitializeServices(engine::CancellationToken token);
    engine::Task<> WarmupAssets(engine::CancellationToken token);

    RootStateMachine* _stateMachine;
    common::IStaticDataService* _staticData;
    common::IAssetProvider* _assetProvider;
    common::ShaderVariantPrewarmer* _shaderPrewarmer;
    game::shared::WindowService* _windowService;
    game::shared::MainUIController* _mainUIController;
    common::IAPService* _iapService;
    common::RemoteConfigService* _remoteConfig;
    game::shared::LootBoxPresenter* _lootBoxPresenter;
    engine::Platform* _platform;
};

}  // namespace root
