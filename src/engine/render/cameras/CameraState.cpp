/*
 * Mixes two views and turns a blend's progress in time into the weight for that mix. A caller
 * passes its progress to Weight and the result to Lerp as t.
 */
#include "engine/render/cameras/CameraState.h"

#include <algorithm>

#include "engine/async/Ease.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    CameraState state;
    state.Position = glm::mix(from.Position, to.Position, t);
    // Normalized so that rounding does not leave a rotation slightly off unit length.
    state.Rotation = glm::normalize(glm::slerp(from.Rotation, to.Rotation, t));
    state.FieldOfView = glm::mix(from.FieldOfView, to.FieldOfView, t);
    return state;
}

float CameraBlend::Weight(float progress) const {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (Style) {
        case CameraBlendStyle::Cut:
            return 1;
        case CameraBlendStyle::EaseInOut:
            return EaseValue(Ease::InOutSine, t);
        case CameraBlendStyle::EaseIn:
            return EaseValue(Ease::InQuad, t);
        case CameraBlendStyle::EaseOut:
            return EaseValue(Ease::OutQuad, t);
        case CameraBlendStyle::HardIn:
            return EaseValue(Ease::InCubic, t);
        case CameraBlendStyle::HardOut:
            return EaseValue(Ease::OutCubic, t);
        case CameraBlendStyle::Linear:
            return t;
    }
    return t;
}

}  // namespace engine
