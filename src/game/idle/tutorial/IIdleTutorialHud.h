// What the idle tutorial hears and switches on the idle HUD's logic: the clicks it follows and the HUD's touches.
#pragma once

#include "common/data/configs/DetailCategory.h"
#include "engine/async/Stream.h"
#include "engine/async/Unit.h"

namespace game::idle {

/// The streams are the HUD view's own clicks, which deliver to their subscribers in the order they subscribed: the
/// tutorial subscribes once the HUD is set up, after the HUD's own handlers, so that it hears each click after the
/// HUD has acted on it (the purchase made, the panel opened). Before that set-up the tuning items' stream is empty.
class IIdleTutorialHud {
public:
    virtual ~IIdleTutorialHud() = default;

    /// A click on the power, stamina or income upgrade button.
    virtual engine::Stream<engine::Unit> StatUpdateClicked() const = 0;
    /// The button that opens the tuning panel.
    virtual engine::Stream<engine::Unit> TuningButtonClicked() const = 0;
    virtual engine::Stream<engine::Unit> TuningBackButtonClicked() const = 0;
    virtual engine::Stream<engine::Unit> GarageButtonClick() const = 0;
    virtual engine::Stream<engine::Unit> RaceButtonClick() const = 0;
    /// A click on an item of the tuning panel, as its category.
    virtual engine::Stream<common::DetailCategory> TuningSelected() const = 0;
    /// Off, no touch reaches the idle HUD and the tuning panel is dimmed.
    virtual void EnableUIRaycast(bool enable) = 0;
};

}  // namespace game::idle
