/*
 * Looks up a car's parts through its placement component and derives the car's length and centre
 * from the size markers. A missing placement reads the same as a missing part, so callers have to
 * test every returned pointer for null.
 */
#include "game/shared/cars/EntityCar.h"

#include "engine/scene/Node.h"
#include "game/shared/cars/CarPlacement.h"
#include "game/shared/cars/SizeDeterminer.h"

namespace game::shared {

void EntityCar::Awake() {
    OnCreated();
}

CarPlacement* EntityCar::Placement() const {
    return _placement.Get();
}

engine::Node* EntityCar::Model() const {
    return _placement ? _placement->Model.Get() : nullptr;
}

EntityCarAnimator* EntityCar::Animator() const {
    return _placement ? _placement->Animator.Get() : nullptr;
}

TireMarksController* EntityCar::TireMarks() const {
    return _placement ? _placement->TireMarks.Get() : nullptr;
}

HeadlightsController* EntityCar::Headlights() const {
    return _placement ? _placement->Headlights.Get() : nullptr;
}

SizeDeterminer* EntityCar::Size() const {
    return _placement ? _placement->Size.Get() : nullptr;
}

float EntityCar::LengthDelta() const {
    const SizeDeterminer* size = Size();
    // The difference is signed: a startPos of 2 and an endPos of -2 give 2, while swapped markers
    // would give -2.
    return size ? (size->startPos - size->endPos) * 0.5f : 0.0f;
}

float EntityCar::CenterDistance() const {
    const SizeDeterminer* size = Size();
    return size ? size->CenterDistance() : 0.0f;
}

glm::vec3 EntityCar::CenterWorld() const {
    const SizeDeterminer* size = Size();
    return size ? size->CenterWorld() : GetNode().Position();
}

}  // namespace game::shared
