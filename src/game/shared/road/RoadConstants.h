// The road's fixed numbers: lane spacing, how many parts are laid ahead and behind, and when the world is shifted.
#pragma once

namespace game::shared {

struct RoadConstants final {
    /// A lane's centre from the road's centre line (world units): the lanes lie at -1.5 and +1.5.
    static constexpr float RoadLineSwitchDistance = 1.5f;
    /// How far past the end of the first part ahead the player drives before the road advances.
    static constexpr float RoadAdditionalDistanceToDespawn = 20;
    static constexpr int FrontRoadActiveRoadParts = 3;
    /// Parts kept behind; the oldest beyond these goes back to its pool.
    static constexpr int BackRoadActiveRoadParts = 1;
    /// Instances made of each template before the first part is laid.
    static constexpr int PooledRoadParts = 5;
    /// When a part is laid with the player further than this from the origin (world units, across the ground), the
    /// world is shifted to bring the player back to it, long before single precision grows coarse.
    static constexpr float OriginShiftDistance = 2000;
};

}  // namespace game::shared
