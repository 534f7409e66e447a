// Per-axis locks for a moving point: a locked axis keeps the value it had.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace common {

class VectorConstraints final {
public:
    VectorConstraints() = default;
    VectorConstraints(bool lockX, bool lockY, bool lockZ) : _lockX(lockX), _lockY(lockY), _lockZ(lockZ) {}

    /// `to`, except that each locked axis keeps `from`'s value.
    glm::vec3 Apply(const glm::vec3& from, const glm::vec3& to) const {
        return {_lockX ? from.x : to.x, _lockY ? from.y : to.y, _lockZ ? from.z : to.z};
    }

private:
    bool _lockX = false;
    bool _lockY = false;
    bool _lockZ = false;

    BOOST_DESCRIBE_CLASS(VectorConstraints, (), (), (), (_lockX, _lockY, _lockZ))
};

}  // namespace common
