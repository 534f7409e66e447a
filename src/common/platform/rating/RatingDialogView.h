// Shows the game's rating dialog with its three answers.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace common {

class RatingDialog;

/// Shown (opaque, blocking, interactive) only while the dialog is open.
class RatingDialogView final : public engine::Component {
public:
    /// The injection method; the dialog must outlive the view.
    void Construct(RatingDialog& dialog);

    /// For a view built in code rather than content.
    void Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Button> rateButton,
              engine::Handle<engine::Button> notNowButton, engine::Handle<engine::Button> neverButton);

private:
    void Update() override;
    void OnDestroy() override { _clicks.Dispose(); }
    void Listen();

    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Button> _rateButton;
    engine::Handle<engine::Button> _notNowButton;
    engine::Handle<engine::Button> _neverButton;
    RatingDialog* _dialog = nullptr;
    engine::CompositeSubscription _clicks;

    BOOST_DESCRIBE_CLASS(RatingDialogView, (Component), (), (), (_group, _rateButton, _notNowButton, _neverButton))
};

}  // namespace common
