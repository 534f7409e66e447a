// What the idle loop asks of the distance chests: set them up, count each physics step, pause and resume them.
#pragma once

#include <string>

namespace game::idle {

/// The distance chests as the idle loop state drives them (IdleDistanceChestService).
class IIdleChestService {
public:
    virtual ~IIdleChestService() = default;

    virtual void Setup() = 0;
    /// After the car's movement in every physics step.
    virtual void Update() = 0;
    virtual void AddBlockReason(const std::string& reason) = 0;
    virtual void RemoveBlockReason(const std::string& reason) = 0;
};

}  // namespace game::idle
