// The player's race car health: what a hit takes, with the car's armour, and the car's destruction at 0.
#pragma once

#include "engine/async/Subject.h"
#include "engine/inject/Deps.h"

namespace game::shared {
class PlayerStatsHandler;
}

namespace game::race {

class RacePlayerModel;

/// Health lives in `RacePlayerModel::CurrentHealth`. Main thread only.
class RaceArmorController final {
public:
    using Inject = engine::Deps<RacePlayerModel&, shared::PlayerStatsHandler&>;

    /// Share of the car's speed (nitro included) that a hit takes from the health.
    static constexpr float DamageK = 0.9f;
    static constexpr float MinDamage = 20;

    RaceArmorController(RacePlayerModel& model, shared::PlayerStatsHandler& stats);

    /// The car is destroyed.
    engine::Subject<> OnDestroy;

    /// Takes `ProcessDamage` from the health, down to 0, and destroys the car when it is then 0.
    void TakeCollisionDamage();
    /// max(speed × `DamageK` − armour, `MinDamage`).
    float ProcessDamage() const;
    void InstantKill() { OnDestroy.OnNext(); }

private:
    RacePlayerModel* _model;
    shared::PlayerStatsHandler* _stats;
};

}  // namespace game::race
