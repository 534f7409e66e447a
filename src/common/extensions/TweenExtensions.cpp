/*
 * Builds tweens for nodes, bodies, lines and graphics, and guards the control of handles whose
 * tween may have ended. The speed forms measure the distance once, at the call, and pass on a
 * fixed duration, so a target that is moved meanwhile does not change the time taken. Body moves
 * all go through `DoMove`, which the single-axis forms and the jump narrow with `SetAxes`. Setters
 * hold raw pointers to what they move, so those tweens are given that object's life as owner.
 */
#include "common/extensions/TweenExtensions.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "common/data/configs/CameraFocusSettings.h"
#include "common/extensions/Vector3Extensions.h"
#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/async/TweenRunner.h"
#include "engine/async/Waits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"

namespace common {

void TweenExtensions::KillIfValid(engine::TweenHandle tween, bool complete) {
    if (IsValid(tween)) tween.Kill(complete);
}

void TweenExtensions::PlayIfValid(engine::TweenHandle tween) {
    if (IsValid(tween)) tween.Play();
}

// Validity is tested first, so `IsPlaying` is asked only of an active tween.
void TweenExtensions::PauseIfValid(engine::TweenHandle tween) {
    if (IsValid(tween) && tween.IsPlaying()) tween.Pause();
}

void TweenExtensions::RewindAndKillIfValid(engine::TweenHandle tween) {
    if (!IsValid(tween)) return;
    // The rewind must come first, while the tween is still active. Killing with false then leaves
    // the start values in place, where true would bring the end values.
    tween.Rewind();
    tween.Kill(false);
}

engine::TweenHandle TweenExtensions::DoVertexPosition(engine::LineRenderer& lineRenderer, std::size_t index,
                                                      const glm::vec3& targetPosition, float duration) {
    engine::LineRenderer* line = &lineRenderer;
    // The start point is read here, at the call, and not when the tween first runs.
    return engine::Tween::Value<glm::vec3>(
               lineRenderer.GetPosition(index), targetPosition, duration,
               [line, index](const glm::vec3& position) { line->SetPosition(index, position); })
        .SetOwner(lineRenderer.Life())
        .SetTarget(&lineRenderer);
}

engine::TweenHandle TweenExtensions::DoMoveWithSpeed(engine::Node& transform, const glm::vec3& position, float speed) {
    // A node 10 units away at speed 4 gets 10 / 4 = 2.5 seconds.
    const float distance = glm::distance(transform.Position(), position);
    return engine::Tween::Move(transform, position, distance / speed);
}

engine::TweenHandle TweenExtensions::DoMoveWithSpeed(engine::Rigidbody2D& body, const glm::vec3& position,
                                                     float speed) {
    // The z of `position` lengthens the time though the body moves in 2D: from (0, 0) to (3, 4,
    // 12) at speed 1 takes 13 seconds for a path of 5.
    const float distance = glm::distance(position, glm::vec3(body.Position(), 0));
    return DoMove(body, {position.x, position.y}, distance / speed);
}

engine::TweenHandle TweenExtensions::DoMoveXWithSpeed(engine::Node& transform, float coordinate, float speed) {
    const glm::vec3 now = transform.Position();
    // The current y and z only fill the vector; `SetAxes` limits the tween to x, so it does not
    // hold the others at these values.
    return engine::Tween::Move(transform, {coordinate, now.y, now.z}, std::abs(coordinate - now.x) / speed)
        .SetAxes(engine::AxisX);
}

engine::TweenHandle TweenExtensions::DoMoveYWithSpeed(engine::Node& transform, float coordinate, float speed) {
    const glm::vec3 now = transform.Position();
    return engine::Tween::Move(transform, {now.x, coordinate, now.z}, std::abs(coordinate - now.y) / speed)
        .SetAxes(engine::AxisY);
}

engine::TweenHandle TweenExtensions::DoMoveXWithSpeed(engine::Rigidbody2D& body, float coordinate, float speed) {
    // The absolute difference keeps the duration positive in either direction: from 7 to 2 at
    // speed 2.5 takes 2 seconds.
    return DoMoveX(body, coordinate, std::abs(coordinate - body.Position().x) / speed);
}

engine::TweenHandle TweenExtensions::DoMoveYWithSpeed(engine::Rigidbody2D& body, float coordinate, float speed) {
    return DoMoveY(body, coordinate, std::abs(coordinate - body.Position().y) / speed);
}

engine::TweenHandle TweenExtensions::DOOrbitByAngles(engine::Node& transform, const glm::vec3& targetPoint,
                                                     const GarageCameraDetailFocusSettings& settings) {
    // The start angles undo `NewFromOrbitalCoordinates`: azimuth from the z and x offsets,
    // elevation from height over radius. With distance 5 and the node at (0, 3, 4) from the
    // target, they are 90 and about 36.9 degrees.
    const float r = settings.Distance;
    const glm::vec3 now = transform.Position();
    // The offset stays in `now`: the start angles are those about the target itself.
    const glm::vec2 start(std::atan2(now.z - targetPoint.z, now.x - targetPoint.x) * Vector3Extensions::Rad2Deg,
                          std::asin((now.y - targetPoint.y) / r) * Vector3Extensions::Rad2Deg);
    const glm::vec3 center = targetPoint + settings.PositionOffset;
    engine::Node* node = &transform;
    // Tweening the two angles instead of the position keeps each step at distance `r` from
    // `center`, where tweened positions would cut straight through the sphere. The node stores no
    // such angles, so the getter returns the captured start. Radius and centre are captured by
    // value, so the callbacks do not need `settings` after this call.
    return engine::Tween::To<glm::vec2>(
               [start] { return start; },
               [node, r, center](const glm::vec2& angles) {
                   node->SetPosition(Vector3Extensions::NewFromOrbitalCoordinates(r, angles.x, angles.y, center));
               },
               glm::vec2(settings.Azimuth, settings.Elevation), settings.Duration)
        .SetOwner(transform.Life())
        .SetTarget(&transform);
}

// Also ends when the tween is killed, so a finished wait does not prove that the tween completed.
engine::Task<> TweenExtensions::WaitForCompleteCancellable(engine::TweenHandle tween) {
    while (tween.IsActive() && !tween.IsComplete()) co_await engine::NextFrame();
}

// With `percent` 0.5 the wait ends on the first frame check at or past the halfway point. A value
// above 1 is not reached, and the wait then lasts until the tween completes or is killed.
engine::Task<> TweenExtensions::WaitForCompleteCancellable(engine::TweenHandle tween, float percent) {
    while (tween.IsActive() && !tween.IsComplete() && tween.ElapsedFraction(true) < percent)
        co_await engine::NextFrame();
}

engine::Sequence TweenExtensions::DOJumpUpOnPosition(engine::Rigidbody2D& body, const glm::vec2& endValue,
                                                     float duration, bool snapping) {
    engine::Sequence sequence = engine::Tween::NewSequence();
    const glm::vec2 start = body.Position();
    // The two axes need different eases, so each gets its own tween. The coordinate a tween does
    // not drive is filled with the start value and masked out by `SetAxes`.
    engine::TweenHandle across = DoMove(body, {endValue.x, start.y}, duration);
    across.SetAxes(engine::AxisX).SetSnapping(snapping).SetEase(engine::Ease::Linear);
    engine::TweenHandle up = DoMove(body, {start.x, endValue.y}, duration);
    up.SetAxes(engine::AxisY).SetSnapping(snapping).SetEase(engine::Ease::OutQuad);
    engine::Rigidbody2D* moved = &body;
    up.OnUpdate([moved, up] {
        const glm::vec2 position = moved->Position();
        // The drop is in world units and does not scale with the jump's height: at half the time,
        // out-quad gives 1 - 0.5 × 0.5 = 0.75, so the requested place is 0.75 below the current
        // one.
        const float drop = -engine::EaseValue(engine::Ease::OutQuad, up.ElapsedFraction(true));
        moved->MovePosition({position.x, position.y + drop});
    });
    sequence.Append(across).Join(up);
    sequence.SetTarget(&body);
    sequence.SetEase(engine::World::Current().Tweens().DefaultEase);
    return sequence;
}

engine::Sequence TweenExtensions::DOJumpOnPositionWithSpeed(engine::Rigidbody2D& body, const glm::vec2& endValue,
                                                            float speed, bool snapping) {
    // The straight-line distance sets one duration for both axes: (0, 0) to (3, 4) at speed 10
    // takes 0.5 seconds.
    return DOJumpUpOnPosition(body, endValue, glm::distance(body.Position(), endValue) / speed, snapping);
}

engine::TweenHandle TweenExtensions::DoColorWithoutA(engine::Graphic& image, const glm::vec4& color, float duration) {
    engine::Graphic* graphic = &image;
    engine::TweenHandle tween =
        engine::Tween::To<glm::vec4>([graphic] { return graphic->Color; },
                                     [graphic](const glm::vec4& value) {
                                         // The tweened alpha is discarded and the graphic's
                                         // present one written back, so a separate fade of the
                                         // alpha can run at the same time.
                                         graphic->Color = glm::vec4(value.r, value.g, value.b, graphic->Color.a);
                                     },
                                     color, duration)
            .SetOwner(image.Life())
            .SetTarget(&image);
    tween.Play();
    return tween;
}

// Start and steps go through the body's own position, written directly with `SetPosition` and not
// requested through `MovePosition`.
engine::TweenHandle TweenExtensions::DoMove(engine::Rigidbody2D& body, const glm::vec2& to, float duration) {
    engine::Rigidbody2D* moved = &body;
    return engine::Tween::To<glm::vec2>([moved] { return moved->Position(); },
                                        [moved](const glm::vec2& position) { moved->SetPosition(position); }, to,
                                        duration)
        .SetOwner(body.Life())
        .SetTarget(&body);
}

engine::TweenHandle TweenExtensions::DoMoveX(engine::Rigidbody2D& body, float to, float duration) {
    // The body's y is only a filler for the 2D target; `SetAxes` keeps the tween from driving it.
    return DoMove(body, {to, body.Position().y}, duration).SetAxes(engine::AxisX);
}

engine::TweenHandle TweenExtensions::DoMoveY(engine::Rigidbody2D& body, float to, float duration) {
    return DoMove(body, {body.Position().x, to}, duration).SetAxes(engine::AxisY);
}

}  // namespace common
