// The idle HUD's button to the next race: which race of how many, and whether the car's rating is enough for it.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace common {
class ShineTweenAnimator;
}

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace game::shared {
class NotifyLabel;
}

namespace game::idle {

/// With enough rating it shows its badge and a glint sweeps over it. Once every race is won it shows the completed
/// view and takes no more clicks, for the rest of the scene.
class RaceStartButton final : public engine::Component {
public:
    static constexpr const char* CompletedText = "RACING COMPLETED";

    engine::Handle<engine::Button> Button;

    /// "{0}/{1}".
    void SetRaceNumber(int currentRace, int totalCount);
    /// Tints the button; a short rating fades the badge out but leaves a running glint.
    void SetEnoughRating(bool isEnough);
    void SetCompletedView(int raceCount);
    /// Blocked: no clicks, the block cover, the badge faded out and the glint stopped.
    void Block(bool block);
    void UpdateInteraction();

    bool IsBlocked() const { return _isBlocked; }
    bool IsCompleted() const { return _isCompleted; }

private:
    void Awake() override;

    engine::Handle<engine::UiImage> _image;
    engine::Handle<engine::Label> _raceProgress;
    engine::Handle<engine::Label> _raceLabel;
    engine::Handle<shared::NotifyLabel> _label;
    engine::Handle<engine::Node> _blockView;
    engine::Handle<common::ShineTweenAnimator> _shineTweenAnimator;
    bool _isBlocked = false;
    bool _isCompleted = false;
    glm::vec4 _imageColor{1.0f};  // The image's authored colour, which the rating tints multiply.

    BOOST_DESCRIBE_CLASS(RaceStartButton, (engine::Component), (Button), (),
                         (_image, _raceProgress, _raceLabel, _label, _blockView, _shineTweenAnimator))
};

}  // namespace game::idle
