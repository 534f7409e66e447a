// A body that lives on the xy plane: its node's world x and y, set at once or moved there in the next physics step.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/HookList.h"

namespace engine {

/// A plain body for now: nothing collides with it and nothing pulls it. Its position is its node's world x and y;
/// the node's z is left as it is. `SetPosition` is a teleport, drawn where it lands at once. `MovePosition` is the
/// way to move it in steps: the body gets there in the simulation of the next physics step (the last call before that
/// step wins), and its node is drawn gliding between steps (it is given an `Interpolated` component when it has none).
class Rigidbody2D final : public Component {
public:
    /// World units on the xy plane.
    glm::vec2 Position() const;
    /// Moves the node there now and forgets a move asked for with `MovePosition`.
    void SetPosition(const glm::vec2& position);
    /// Where the next physics step will put the body; the latest call wins. Dropped while the body is disabled.
    void MovePosition(const glm::vec2& position);
    /// The move still waiting for a physics step, if any.
    const std::optional<glm::vec2>& PendingMove() const { return _pendingMove; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyPendingMove();

    std::optional<glm::vec2> _pendingMove;
    HookList::Id _stepHook = 0;  // In the world's physics phase while enabled.

    BOOST_DESCRIBE_CLASS(Rigidbody2D, (Component), (), (), ())
};

}  // namespace engine
