// The idle services as the tutorial sees them: each link hands the tutorial's few calls to the service behind it.
#pragma once

#include <string_view>

#include "engine/inject/Deps.h"
#include "game/idle/tutorial/IIdleTutorialCar.h"
#include "game/idle/tutorial/IIdleTutorialChests.h"
#include "game/idle/tutorial/IIdleTutorialHud.h"

namespace game::idle {

class IdleDistanceChestService;
class IdlePlayerController;
class IdleUIController;

/// Bound in the Idle scene as the tutorial's car.
class IdleTutorialCarLink final : public IIdleTutorialCar {
public:
    using Inject = engine::Deps<IdlePlayerController&>;
    using Interfaces = engine::Implements<IIdleTutorialCar>;

    explicit IdleTutorialCarLink(IdlePlayerController& playerController) : _playerController(&playerController) {}

    void StopAcceleration() override;
    void EnableIncomeAdd(bool enable) override;

private:
    IdlePlayerController* _playerController;
};

/// Bound in the Idle scene as the tutorial's chests.
class IdleTutorialChestsLink final : public IIdleTutorialChests {
public:
    using Inject = engine::Deps<IdleDistanceChestService&>;
    using Interfaces = engine::Implements<IIdleTutorialChests>;

    explicit IdleTutorialChestsLink(IdleDistanceChestService& chests) : _chests(&chests) {}

    engine::Stream<engine::Unit> ChestOpened() const override;
    void AddBlockReason(std::string_view reason) override;
    void RemoveBlockReason(std::string_view reason) override;
    void OpenNextChestForcibly() override;

private:
    IdleDistanceChestService* _chests;
};

/// Bound in the Idle scene as the tutorial's HUD: the idle HUD controller's click streams, as they are.
class IdleTutorialHudLink final : public IIdleTutorialHud {
public:
    using Inject = engine::Deps<IdleUIController&>;
    using Interfaces = engine::Implements<IIdleTutorialHud>;

    explicit IdleTutorialHudLink(IdleUIController& hud) : _hud(&hud) {}

    engine::Stream<engine::Unit> StatUpdateClicked() const override;
    engine::Stream<engine::Unit> TuningButtonClicked() const override;
    engine::Stream<engine::Unit> TuningBackButtonClicked() const override;
    engine::Stream<engine::Unit> GarageButtonClick() const override;
    engine::Stream<engine::Unit> RaceButtonClick() const override;
    engine::Stream<common::DetailCategory> TuningSelected() const override;
    void EnableUIRaycast(bool enable) override;

private:
    IdleUIController* _hud;
};

}  // namespace game::idle
