// Safe control of tweens that may be gone, and composite tweens: moves at a speed, an orbit, a jump, a colour fade.
#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/async/Sequence.h"
#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"

namespace engine {
class Graphic;
class LineRenderer;
class Node;
class Rigidbody2D;
}  // namespace engine

namespace common {

struct GarageCameraDetailFocusSettings;

/// A tween is valid when the handle refers to one and the library still reports it active; the control operations
/// do nothing, and raise nothing, for one that is not. Every composite tween belongs to (and is killed with) the node
/// or component it moves, which is also its target; a duration of distance ÷ speed is infinite at speed 0.
struct TweenExtensions final {
    /// With `complete`, the tween is first brought to its end (end values, completion callbacks).
    static void KillIfValid(engine::TweenHandle tween, bool complete = false);
    static bool IsValid(const engine::TweenHandle& tween) { return tween.IsActive(); }
    static void PlayIfValid(engine::TweenHandle tween);
    /// Only a playing tween is paused.
    static void PauseIfValid(engine::TweenHandle tween);
    /// Back to before its delay, targets at their start values, then killed without completing.
    static void RewindAndKillIfValid(engine::TweenHandle tween);

    /// From where point `index` is now to `targetPosition`.
    static engine::TweenHandle DoVertexPosition(engine::LineRenderer& lineRenderer, std::size_t index,
                                                const glm::vec3& targetPosition, float duration);
    /// To a world position, taking distance ÷ `speed` seconds from where the node is now.
    static engine::TweenHandle DoMoveWithSpeed(engine::Node& transform, const glm::vec3& position, float speed);
    /// To (position.x, position.y), the distance measured in 3D from (body x, body y, 0) to `position`.
    static engine::TweenHandle DoMoveWithSpeed(engine::Rigidbody2D& body, const glm::vec3& position, float speed);
    /// One world coordinate, taking |coordinate − current| ÷ `speed` seconds; the other axes are left alone.
    static engine::TweenHandle DoMoveXWithSpeed(engine::Node& transform, float coordinate, float speed);
    static engine::TweenHandle DoMoveYWithSpeed(engine::Node& transform, float coordinate, float speed);
    static engine::TweenHandle DoMoveXWithSpeed(engine::Rigidbody2D& body, float coordinate, float speed);
    static engine::TweenHandle DoMoveYWithSpeed(engine::Rigidbody2D& body, float coordinate, float speed);
    /// Glides the node over the sphere of radius `Distance` about `targetPoint` (shifted by `PositionOffset`) to the
    /// view's azimuth and elevation in `Duration` seconds, the angles moving linearly in degrees from where the node
    /// is now (no wrapping the short way round). The node should already be on the sphere: farther above or below
    /// the target than `Distance`, its start elevation is not a number.
    static engine::TweenHandle DOOrbitByAngles(engine::Node& transform, const glm::vec3& targetPoint,
                                               const GarageCameraDetailFocusSettings& settings);
    /// Waits a frame at a time while the tween is active and not complete; done at once when it is neither.
    static engine::Task<> WaitForCompleteCancellable(engine::TweenHandle tween);
    /// The same, and done as soon as the elapsed fraction (loops counted) reaches `percent` (0..1).
    static engine::Task<> WaitForCompleteCancellable(engine::TweenHandle tween, float percent);
    /// x linearly and y out-quad to `endValue` together in `duration` seconds, as one sequence. Each update of the y
    /// move also asks the body to `MovePosition` to its current place lowered by the out-quad eased value from 0 to
    /// 1 at the y move's elapsed fraction, which the next physics step carries out.
    static engine::Sequence DOJumpUpOnPosition(engine::Rigidbody2D& body, const glm::vec2& endValue, float duration,
                                               bool snapping);
    /// `DOJumpUpOnPosition` lasting the 2D distance to `endValue` ÷ `speed`.
    static engine::Sequence DOJumpOnPositionWithSpeed(engine::Rigidbody2D& body, const glm::vec2& endValue, float speed,
                                                      bool snapping);
    /// From the graphic's colour to `color`'s red, green and blue; every step keeps the alpha the graphic has then.
    /// Played before it is returned.
    static engine::TweenHandle DoColorWithoutA(engine::Graphic& image, const glm::vec4& color, float duration);

    /// The body's move tweens that the library has none of; they set its position on each update.
    static engine::TweenHandle DoMove(engine::Rigidbody2D& body, const glm::vec2& to, float duration);
    static engine::TweenHandle DoMoveX(engine::Rigidbody2D& body, float to, float duration);
    static engine::TweenHandle DoMoveY(engine::Rigidbody2D& body, float to, float duration);
};

}  // namespace common
