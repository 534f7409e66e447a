// The HUD's panel with the car project's name and its rating, which jumps and flashes yellow when it changes.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>

#include "engine/async/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace game::shared {

class ProjectPanelView final : public engine::Component {
public:
    static constexpr float PunchSeconds = 0.5f;
    /// One way of the flash; it goes to yellow and back.
    static constexpr float FlashSeconds = 0.25f;
    static inline const glm::vec4 FlashColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    void SetName(const std::string& projectName);
    /// Writes the rating as plain decimal text and plays the rating animation.
    void SetRating(std::int32_t currentRating);
    /// Finishes a running animation (the text back at rest), then punches the rating's scale and flashes it yellow.
    void AnimateRatingAddNumber();
    /// Where a rating gain floats up from; null without a rating text.
    engine::RectTransform* RatingNumber() const;

    const engine::Sequence& RatingAnimation() const { return _tween; }

private:
    void OnDestroy() override;

    engine::Handle<engine::Label> _projectName;
    engine::Handle<engine::Label> _rating;
    engine::Sequence _tween;

    BOOST_DESCRIBE_CLASS(ProjectPanelView, (engine::Component), (), (), (_projectName, _rating))
};

}  // namespace game::shared
