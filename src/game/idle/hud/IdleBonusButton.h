// The HUD button of one rewarded bonus, in its ready, active or cooling-down look.
#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "common/data/configs/BonusType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace common {
struct IdleBonusData;
}

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace game::idle {

/// The take button lies in the ready look only, so an active or cooling bonus cannot be asked for again.
class IdleBonusButton final : public engine::Component {
public:
    engine::Handle<engine::Button> TakeButton;
    common::BonusType BonusType = common::BonusType::Unknown;

    /// Writes the bonus's label and icon, takes its type and adds "_" and the label to the node's name.
    void Setup(const common::IdleBonusData& data);
    /// Showing one look hides the other two.
    void ShowReadyToUseView(bool show);
    void ShowActiveView(bool show);
    void ShowCooldownView(bool show);
    /// "MM:SS".
    void UpdateActiveTimeLeft(float seconds);
    void UpdateCooldownTimeLeft(float seconds);

private:
    void ShowOnly(const engine::Handle<engine::Node>& view, bool show);

    engine::Handle<engine::Node> _enableToTakeView;
    engine::Handle<engine::Node> _activeView;
    engine::Handle<engine::Node> _cooldownView;
    std::vector<engine::Handle<engine::Label>> _labels;
    std::vector<engine::Handle<engine::UiImage>> _icons;
    engine::Handle<engine::Label> _coolDownTimeLeft;
    engine::Handle<engine::Label> _activeTimeLeft;

    BOOST_DESCRIBE_CLASS(IdleBonusButton, (engine::Component), (TakeButton), (),
                         (_enableToTakeView, _activeView, _cooldownView, _labels, _icons, _coolDownTimeLeft,
                          _activeTimeLeft))
};

}  // namespace game::idle
