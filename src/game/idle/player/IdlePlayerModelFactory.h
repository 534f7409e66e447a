// Makes the Idle scene's one player model, full of stamina and at the current speed stat.
#pragma once

#include <memory>

#include "engine/inject/Deps.h"

namespace game::shared {
class PlayerStatsHandler;
}

namespace game::idle {

class IdlePlayerModel;

/// The scene's container calls it once, at the first request for the model.
class IdlePlayerModelFactory final {
public:
    using Inject = engine::Deps<shared::PlayerStatsHandler&>;

    explicit IdlePlayerModelFactory(shared::PlayerStatsHandler& statsHandler) : _statsHandler(&statsHandler) {}

    /// Stamina at the current project's stamina stat, speed at its speed stat.
    std::unique_ptr<IdlePlayerModel> Create();

private:
    shared::PlayerStatsHandler* _statsHandler;
};

}  // namespace game::idle
