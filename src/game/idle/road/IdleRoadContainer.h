// The side traffic of an idle road part: the main traffic track that runs on through the neighbouring parts, the
// traffic roads of this part alone and its stop segments.
#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game::idle {

class IdleTrafficRoadContainer;
class IdleTrafficStopRoadContainer;

/// At the root of every idle road part template, beside its `RoadTrackPart`.
class IdleRoadContainer final : public engine::Component {
public:
    /// The main traffic track that continues into the next part.
    engine::Handle<IdleTrafficRoadContainer> IncomeOfMainTrafficTrack;
    /// The one that continues the previous part's; the same as the income track when the main traffic road runs
    /// through the part unbroken.
    engine::Handle<IdleTrafficRoadContainer> OutcomeOfMainTrafficTrack;
    std::vector<engine::Handle<IdleTrafficRoadContainer>> IndependentTrafficTracks;
    std::vector<engine::Handle<IdleTrafficStopRoadContainer>> TrafficStopRoads;

private:
    BOOST_DESCRIBE_CLASS(IdleRoadContainer, (engine::Component),
                         (IncomeOfMainTrafficTrack, OutcomeOfMainTrafficTrack, IndependentTrafficTracks,
                          TrafficStopRoads),
                         (), ())
};

}  // namespace game::idle
