// Draws a node that moves in physics steps at a pose blended between its last two steps, so 60 frames look smooth.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/HookList.h"

namespace engine {

class Node;

/// After each step it records its node's world pose; a frame draws the node, and everything under it, at
/// `Time::StepBlend` between the two last records. The node itself keeps its real pose: only drawing (and whoever
/// asks for the drawn pose, such as a following camera) sees the blend. Moving the node outside a step (a teleport,
/// or a node not driven by steps at all) makes it drawn where it is, with no blend, until the next step. A shift of
/// the world's origin (OriginShift) that moves its node moves its records with it, so the blend goes on unbroken.
class Interpolated final : public Component {
public:
    /// The node's world pose as drawn this frame.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// With the node's current scale.
    glm::mat4 LocalToWorld() const;
    /// Forget the history: the next frame draws the node where it is now.
    void Snap();

    /// The matrix that drawing uses for any node: its own world matrix, moved by the blend of the nearest
    /// `Interpolated` at or above it.
    static glm::mat4 DrawnLocalToWorld(const Node& node);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Record();
    bool MovedOutsideStep() const;
    void FollowShift(const glm::vec3& offset);

    glm::vec3 _previousPosition{0}, _currentPosition{0};
    glm::quat _previousRotation{1, 0, 0, 0}, _currentRotation{1, 0, 0, 0};
    std::uint32_t _recordedVersion = 0;  // The node's pose version at the last record.
    HookList::Id _beforeStep = 0;
    HookList::Id _afterStep = 0;
};

}  // namespace engine
