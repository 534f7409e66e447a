// The idle mode's traffic car: the shared road car with the point where an overtake's income appears and the
// renderers its glow lights.
#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "engine/scene/Handle.h"
#include "game/shared/cars/EntityCar.h"

namespace engine {
class MeshRenderer;
class Node;
}  // namespace engine

namespace game::idle {

/// At the root of every idle traffic car template, which extends a traffic car. Either part may be left out.
class IdleNPCCar final : public shared::EntityCar {
public:
    /// Where the overtake income's number and sound appear.
    engine::Handle<engine::Node> IncomeAppearPoint;

    const std::vector<engine::Handle<engine::MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }

private:
    std::vector<engine::Handle<engine::MeshRenderer>> _meshRenderers;

    BOOST_DESCRIBE_CLASS(IdleNPCCar, (shared::EntityCar), (IncomeAppearPoint), (), (_meshRenderers))
};

}  // namespace game::idle
