// The root component of every car that drives on the road: the player's cars and the traffic. Each mode derives
// its own car from it.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
}

namespace game::shared {

class CarPlacement;
class EntityCarAnimator;
class HeadlightsController;
class SizeDeterminer;
class TireMarksController;

class EntityCar : public engine::Component {
public:
    /// The node the cameras look at; may be empty.
    engine::Handle<engine::Node> CameraFocusPoint;

    CarPlacement* Placement() const;
    engine::Node* Model() const;
    EntityCarAnimator* Animator() const;
    TireMarksController* TireMarks() const;
    HeadlightsController* Headlights() const;
    SizeDeterminer* Size() const;

    /// Half the car's length (world units); 0 without size markers.
    float LengthDelta() const;
    /// Distance from the car's origin to the centre of its length; 0 without size markers.
    float CenterDistance() const;
    /// The centre of its length in world space; the car's position without size markers.
    glm::vec3 CenterWorld() const;

protected:
    /// Runs as the car's object wakes; empty here, the race rival overrides it.
    virtual void OnCreated() {}

private:
    void Awake() override;

    engine::Handle<CarPlacement> _placement;

    BOOST_DESCRIBE_CLASS(EntityCar, (engine::Component), (CameraFocusPoint), (), (_placement))
};

}  // namespace game::shared
