// Shakes a camera by the impulses under way in its world.
#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/cameras/ImpulseChannel.h"
#include "engine/scene/Component.h"
#include "engine/scene/HookList.h"

namespace engine {

/// On a virtual camera's node it shakes that camera's view; on the node of a CameraBrain it shakes whatever the
/// brain shows. On any other node (a camera with no brain) it shakes the node itself in `Phase::Cameras`, moving
/// it from where the game last put it, so it never drifts.
class ImpulseListener final : public Component {
public:
    float Gain = 1;

    /// The shake now, times `Gain`, in the listener's own axes.
    ImpulseOffset Offset() const;
    /// Moves a view by the shake, in the view's own axes.
    void Shake(glm::vec3& position, glm::quat& rotation) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShakeNode();

    HookList::Id _hook = 0;
    bool _placed = false;  // `_base` and `_placedAt` hold what it did last.
    glm::vec3 _basePosition{0}, _placedPosition{0};
    glm::quat _baseRotation{1, 0, 0, 0}, _placedRotation{1, 0, 0, 0};

    BOOST_DESCRIBE_CLASS(ImpulseListener, (Component), (Gain), (), ())
};

}  // namespace engine
