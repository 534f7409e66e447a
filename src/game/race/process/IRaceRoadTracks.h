// The race road's parts as they are put into use, for the race process to place its checkpoints and finish line.
#pragma once

#include "engine/async/Stream.h"

namespace engine {
class Spline;
}

namespace game::race {

/// Implemented by the race road service.
class IRaceRoadTracks {
public:
    virtual ~IRaceRoadTracks() = default;

    /// The spline of each part put into use; a new subscriber first receives every part so far, in the order they
    /// were laid.
    virtual engine::Stream<engine::Spline*> OnTrackAdded() const = 0;

protected:
    IRaceRoadTracks() = default;
    IRaceRoadTracks(const IRaceRoadTracks&) = default;
    IRaceRoadTracks& operator=(const IRaceRoadTracks&) = default;
};

}  // namespace game::race
