// Shows the local rewarded-ad card: full screen while it counts down, with its close button.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace common {

class RewardedAdCard;

/// On a full-screen node of the HUD; shown (opaque, blocking every touch below) only while the card is open.
class RewardedAdCardView final : public engine::Component {
public:
    /// The injection method; the card must outlive the view.
    void Construct(RewardedAdCard& card);

    /// For a view built in code rather than content.
    void Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Label> countdown,
              engine::Handle<engine::Button> closeButton);

private:
    void Update() override;
    void OnDestroy() override { _clicks.Dispose(); }
    void Listen();

    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Label> _countdown;
    engine::Handle<engine::Button> _closeButton;
    RewardedAdCard* _card = nullptr;
    engine::CompositeSubscription _clicks;

    BOOST_DESCRIBE_CLASS(RewardedAdCardView, (Component), (), (), (_group, _countdown, _closeButton))
};

}  // namespace common
