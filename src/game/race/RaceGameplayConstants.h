// The fixed numbers of the race mode as a whole: the rival pool, the hold before a lane change, the end's slow-down.
#pragma once

#include <cstdint>

namespace game::race {

struct RaceGameplayConstants final {
    /// Rival cars pooled per car type when the race is set up.
    static constexpr int PoolSize = 5;
    /// Seconds, unscaled, that a lane request waits before the car starts to move across.
    static constexpr float HoldThreshold = 0.1f;
    /// Seconds over which every car stops once the race has ended, and the wait before the result.
    static constexpr float SlowDownAtEndDuration = 1;
    /// No race level chosen; the race progress saves the same value.
    static constexpr std::int32_t InvalidLevelId = -1;
};

}  // namespace game::race
