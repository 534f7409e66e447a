// The idle services as the tutorial sees them: each link hands the tutorial's few calls to the service behind it.
#pragma once

#include "engine/inject/Deps.h"
#include "game/idle/tutorial/IIdleTutorialCar.h"

namespace game::idle {

class IdlePlayerController;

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

}  // namespace game::idle
