// The world's enabled virtual cameras, from which a brain picks the one to show.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class VirtualCamera;

/// A world system, added by the first virtual camera that is enabled. Cameras join while active and enabled.
class VirtualCameraSet final : public WorldSystem {
public:
    static VirtualCameraSet& Of(World& world);

    /// The highest priority wins; among equals, the one enabled last. Null when there is none.
    VirtualCamera* Best() const;
    const std::vector<VirtualCamera*>& Cameras() const { return _cameras; }

private:
    friend class VirtualCamera;
    void Join(VirtualCamera& camera);
    void Leave(VirtualCamera& camera);

    std::vector<VirtualCamera*> _cameras;
    std::uint64_t _joins = 0;
};

}  // namespace engine
