// A fan of directions about a centre direction, turning with its node: its edges, a random one, one in between.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace common {

/// The fan lies in the plane across the node's forward axis: the centre direction (in the node's space) turned by
/// half the angle each way about that axis. Every read works the edges out again from the node's pose now, so moving
/// or turning the node between reads shows at once; the stored edges only keep the last read.
class AngleDirectionProvider final : public engine::Component {
public:
    /// Works the edges out again.
    void UpdateValues();
    /// World-space edges of the fan, of length 1 (zero when the centre direction is).
    glm::vec3 startDirection();
    glm::vec3 endDirection();
    /// The start edge turned towards the end edge by a share of the angle drawn from the shared random source.
    glm::vec3 randomDirection();
    /// The node's world position.
    glm::vec3 position() const;
    /// Between the two edges, `t` clamped to 0..1; not normalised, so shorter than 1 inside a wide fan.
    glm::vec3 Lerp(float t);

    int Angle() const { return _angle; }
    void SetAngle(int degrees) { _angle = degrees; }
    const glm::vec3& CenterDirection() const { return _centerDirection; }
    void SetCenterDirection(const glm::vec3& direction) { _centerDirection = direction; }

private:
    void Start() override { UpdateValues(); }

    int _angle = 0;                       // Degrees, the whole width of the fan.
    glm::vec3 _centerDirection{0, 1, 0};  // In the node's space.
    glm::vec3 _startDirection{0};         // World space, as of the last read.
    glm::vec3 _endDirection{0};

    BOOST_DESCRIBE_CLASS(AngleDirectionProvider, (engine::Component), (), (), (_angle, _centerDirection))
};

}  // namespace common
