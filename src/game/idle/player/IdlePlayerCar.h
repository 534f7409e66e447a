// The idle mode's player car: the shared road car with its floating income numbers, its detail slots, its effects
// and the renderers the upgrade glow lights.
#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "engine/scene/Handle.h"
#include "game/shared/cars/EntityCar.h"

namespace engine {
class MeshRenderer;
}

namespace game::shared {
class CarDetailsHolder;
}

namespace game::idle {

class IdleCarAnimator;
class IdlePlayerIncomeEmitView;

/// At the root of the idle player car template, which extends the player's car. Each part may be left out.
class IdlePlayerCar final : public shared::EntityCar {
public:
    IdlePlayerIncomeEmitView* IncomeEmitView() const { return _incomeEmitView.Get(); }
    shared::CarDetailsHolder* DetailsHolder() const { return _detailsHolder.Get(); }
    /// The effects; the body's animator is `EntityCar::Animator`.
    IdleCarAnimator* EffectsAnimator() const { return _animator.Get(); }
    const std::vector<engine::Handle<engine::MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }

private:
    engine::Handle<IdlePlayerIncomeEmitView> _incomeEmitView;
    engine::Handle<shared::CarDetailsHolder> _detailsHolder;
    engine::Handle<IdleCarAnimator> _animator;
    std::vector<engine::Handle<engine::MeshRenderer>> _meshRenderers;

    BOOST_DESCRIBE_CLASS(IdlePlayerCar, (shared::EntityCar), (), (),
                         (_incomeEmitView, _detailsHolder, _animator, _meshRenderers))
};

}  // namespace game::idle
