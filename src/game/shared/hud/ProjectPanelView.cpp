/*
 * Writes the project name and rating into their labels and plays a punch and a colour flash on the
 * rating. One sequence handle holds both effects, so a quick second change finishes the first
 * before starting its own.
 */
#include "game/shared/hud/ProjectPanelView.h"

#include <fmt/format.h>

#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game::shared {

void ProjectPanelView::SetName(const std::string& projectName) {
    if (_projectName) _projectName->Text = projectName;
}

void ProjectPanelView::SetRating(std::int32_t currentRating) {
    if (_rating) _rating->Text = fmt::format("{}", currentRating);
    AnimateRatingAddNumber();
}

void ProjectPanelView::AnimateRatingAddNumber() {
    // Completing instead of just stopping matters: the flash returns to the colour it started
    // from, so a restart halfway would leave the text tinted.
    _tween.Kill(true);
    if (!_rating) return;
    engine::Label* rating = _rating.Get();
    engine::Node& node = rating->GetNode();
    const engine::TweenHandle punch = engine::Tween::PunchScale(node, glm::vec3(1.0f), PunchSeconds, 0, 0);
    engine::TweenHandle flash = engine::Tween::To<glm::vec4>(
        [rating] { return rating->Color; }, [rating](const glm::vec4& color) { rating->Color = color; }, FlashColor,
        FlashSeconds);
    // Two passes of 0.25 s, there and back, fill the punch's 0.5 s.
    flash.SetLoops(2, engine::LoopType::Yoyo).SetOwner(node.Life());
    _tween = engine::Tween::NewSequence();
    _tween.Append(punch).Join(flash);
    _tween.SetOwner(node.Life());
}

engine::RectTransform* ProjectPanelView::RatingNumber() const {
    return _rating ? _rating->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

void ProjectPanelView::OnDestroy() {
    _tween.Kill();
}

}  // namespace game::shared
