// What the race's logic shows on the race screen: the time bonus of a checkpoint and the nitro button, bar and count.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/async/Stream.h"
#include "engine/async/Unit.h"

namespace game::race {

/// Implemented by the race screen's controller.
class IRaceScreen {
public:
    virtual ~IRaceScreen() = default;

    /// A floating number of the `seconds` added to the clock.
    virtual void EmitAdditionalTimeNumbers(float seconds) = 0;
    /// Each press of the nitro button.
    virtual engine::Stream<engine::Unit> NitroButtonPressed() const = 0;
    /// True while a boost burns: the button group takes no presses then.
    virtual void SetActiveNitroButton(bool active) = 0;
    /// The share, 0..1, of a full boost left.
    virtual void UpdateNitroBar(float fill) = 0;
    virtual void UpdateNitroCount(const boost::multiprecision::cpp_int& count) = 0;

protected:
    IRaceScreen() = default;
    IRaceScreen(const IRaceScreen&) = default;
    IRaceScreen& operator=(const IRaceScreen&) = default;
};

}  // namespace game::race
