// The length markers of a car: where its front and rear ends lie along its local z, and the centre between them.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game::shared {

/// Sits on the car's root or on a child of it. `startPos` and `endPos` are local z values (world units); the centre
/// and its distance from this node's local position are fixed when the component wakes.
class SizeDeterminer final : public engine::Component {
public:
    float startPos = 0;  ///< Local z of the front end.
    float endPos = 0;    ///< Local z of the rear end.

    float Length() const { return startPos - endPos; }
    float Center() const { return startPos + (endPos - startPos) * 0.5f; }
    /// (0, 0, Center), in this component's local space; set on waking.
    const glm::vec3& CenterLocal() const { return _centerLocal; }
    /// Distance between this node's local position (in its parent's space) and `CenterLocal`; set on waking.
    float CenterDistance() const { return _centerDistance; }
    /// `CenterLocal` in world space.
    glm::vec3 CenterWorld() const;

private:
    void Awake() override;

    glm::vec3 _centerLocal{0.0f};
    float _centerDistance = 0;

    BOOST_DESCRIBE_CLASS(SizeDeterminer, (engine::Component), (startPos, endPos), (), ())
};

}  // namespace game::shared
