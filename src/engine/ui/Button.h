// A control that does something when tapped: its click is a stream that screens subscribe to.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/Stream.h"
#include "engine/async/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Clicks only while interactable, and only for a press released over it without a drag.
class Button final : public Selectable, public IPointerClickHandler {
public:
    /// Every subscriber hears every click; a subscription owned by a lifetime ends with it.
    Stream<Unit> Clicked() const { return _clicked.AsStream(); }
    /// Ends every subscription to `Clicked` at once, as a window does when it closes.
    void RemoveAllClickListeners() { _clicked = Subject<>(); }
    /// Clicks as a tap would, if interactable.
    void Click();

    void OnPointerClick(PointerEvent& event) override;

private:
    Subject<> _clicked;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())
};

}  // namespace engine
