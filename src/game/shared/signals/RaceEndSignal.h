// Fired by the race end state as it is entered, with how the race ended; the race tutorial waits for a win.
#pragma once

#include "common/data/configs/RaceEndResult.h"

namespace game::shared {

/// Its producer makes it once with Unknown and refills it with the result of each race it ends.
class RaceEndSignal final {
public:
    explicit RaceEndSignal(common::RaceEndResult result) : Result(result) {}

    common::RaceEndResult Result;

    RaceEndSignal& Refresh(common::RaceEndResult result) {
        Result = result;
        return *this;
    }
};

}  // namespace game::shared
