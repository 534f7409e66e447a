// Runs every live tween once a frame.
#pragma once

#include <cstddef>

namespace engine {

struct Time;

class TweenRunner final {
public:
    /// Advances scaled tweens by the frame's scaled time and unscaled ones by real time.
    void Update(const Time& time);
    std::size_t Live() const { return 0; }
};

}  // namespace engine
