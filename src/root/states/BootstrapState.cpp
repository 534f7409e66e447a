/*
 * Runs the start-up as one coroutine, each step awaited before the next, and ends by handing over
 * to LoadPlayerProgressState. Services come up first because the warm-ups go through the asset
 * provider they initialise. The sound bank, the shaders, the loot box presenter and the windows
 * follow. The state keeps plain pointers to what it is given, so those services must outlive it.
 */
#include "root/states/BootstrapState.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "common/data/assets/IAssetProvider.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/services/ShaderVariantPrewarmer.h"
#include "common/platform/purchasing/IAPService.h"
#include "common/platform/remote/RemoteConfigService.h"
#include "common/platform/sound/SoundBankLoader.h"
#include "common/platform/sound/SoundConstants.h"
#include "engine/async/WhenAll.h"
#include "engine/device/Platform.h"
#include "engine/scene/Node.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/lootboxes/LootBoxPresenter.h"
#include "game/shared/windows/WindowService.h"
#include "root/states/LoadPlayerProgressState.h"
#include "root/states/RootStateMachine.h"

namespace root {

BootstrapState::BootstrapState(RootStateMachine& stateMachine, common::IStaticDataService& staticData,
                               common::IAssetProvider& assetProvider, common::ShaderVariantPrewarmer& shaderPrewarmer,
                               game::shared::WindowService& windowService,
                               game::shared::MainUIController& mainUIController, common::IAPService& iapService,
                               common::RemoteConfigService& remoteConfig,
                               game::shared::LootBoxPresenter& lootBoxPresenter, engine::Platform& platform)
    : _stateMachine(&stateMachine),
      _staticData(&staticData),
      _assetProvider(&assetProvider),
      _shaderPrewarmer(&shaderPrewarmer),
      _windowService(&windowService),
      _mainUIController(&mainUIController),
      _iapService(&iapService),
      _remoteConfig(&remoteConfig),
      _lootBoxPresenter(&lootBoxPresenter),
      _platform(&platform) {}

engine::Task<> BootstrapState::Enter(engine::CancellationToken token) {
    // Set before the first wait, so the rate already holds while the long steps below run.
    _platform->TargetFrameRate = TargetFrameRate;
    co_await InitializeServices(token);
    co_await WarmupAssets(token);
    // The sound bank loader object loads the banks as it wakes; this waits as long as "Master" is missing.
    co_await common::SoundBankLoader::WaitForBank(std::string(common::SoundConstants::MasterBank), token);
    co_await _shaderPrewarmer->Warmup();
    _lootBoxPresenter->Initialize();
    // Every pop-up window is made under the HUD now, and hidden.
    engine::Node* windowsParent = _mainUIController->WindowsParent();
    // Checked before the dereference below. The exception ends Enter, so neither the windows nor
    // the next state are reached without a parent.
    if (!windowsParent) throw std::logic_error("The main HUD has no parent for the pop-up windows");
    _windowService->Setup(*windowsParent);
    // Comes last, so that the later states find the assets warmed and the windows set up.
    co_await _stateMachine->Enter<LoadPlayerProgressState>(token);
}

engine::Task<> BootstrapState::Exit(engine::CancellationToken) {
    co_return;
}

engine::Task<> BootstrapState::InitializeServices(engine::CancellationToken token) {
    // Resumes only when both have finished, so the provider is ready before WarmupAssets asks it
    // for labels.
    co_await engine::WhenAll(_assetProvider->InitializeAsync(token), _staticData->Initialize(token));
    // This call and the next take no token, so cancelling the start-up is not passed on to them.
    co_await _remoteConfig->Initialize();
    co_await _iapService->Initialize();
}

engine::Task<> BootstrapState::WarmupAssets(engine::CancellationToken token) {
    std::vector<engine::Task<>> warmups;
    warmups.reserve(WarmupLabels.size());
    for (std::string_view label : WarmupLabels)
        warmups.push_back(_assetProvider->WarmupAssetsByLabel(std::string(label), token));
    // All nine warm-ups have been requested by now, so they overlap instead of queueing, and the
    // wait lasts about as long as the slowest one.
    co_await engine::WhenAll(std::move(warmups));
}

}  // namespace root
