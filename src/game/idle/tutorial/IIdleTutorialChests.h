// What the idle tutorial asks of the distance chests: its own pause reason and the forced first chest.
#pragma once

#include <string_view>

#include "engine/async/Stream.h"
#include "engine/async/Unit.h"

namespace game::idle {

class IIdleTutorialChests {
public:
    virtual ~IIdleTutorialChests() = default;

    /// A box of an offered chest was chosen, whichever box.
    virtual engine::Stream<engine::Unit> ChestOpened() const = 0;
    /// Counting pauses while any reason is set; adding one twice, or removing one not set, does nothing.
    virtual void AddBlockReason(std::string_view reason) = 0;
    virtual void RemoveBlockReason(std::string_view reason) = 0;
    /// Offers the chest being driven towards at once, whatever the miles and the pause reasons.
    virtual void OpenNextChestForcibly() = 0;
};

}  // namespace game::idle
