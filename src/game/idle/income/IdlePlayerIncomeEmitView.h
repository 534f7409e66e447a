// The floating numbers of the idle income, on the player's car: a distance payment as two numbers beside the car,
// an overtake payment as one number at the overtaken car.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class FloatingText;
class FloatingTextPool;
class Node;
}  // namespace engine

namespace game::idle {

class IOvertakeCar;

/// On the idle player car template. The two pools sit on a screen canvas of the car's own; a number appears where its
/// anchor is seen through the main camera, which keeps the car in the same place on the screen. Without a camera or a
/// pool nothing shows.
class IdlePlayerIncomeEmitView final : public engine::Component {
public:
    static constexpr int PoolSize = 4;
    /// Canvas units an overtake's number rises for each world unit of its drift.
    static constexpr float RisePerDrift = 75;

    /// Makes the numbers ready.
    void Setup();
    /// Half of `totalIncome` (rounded down) on each side: an odd amount shows one dollar less.
    void EmitBaseIncome(std::int32_t totalIncome);
    /// At the overtaken car's income point, drifting up 2 (± 0.5) in the left lane and 1 (± 0.5) in any other.
    void EmitOvertakeIncome(const IOvertakeCar& npc, std::int32_t totalIncome);

private:
    /// The number shown where `anchor` (the view itself when null) is seen; null without a pool or a camera.
    engine::FloatingText* Show(engine::FloatingTextPool* pool, std::int32_t amount, const engine::Node* anchor);

    engine::Handle<engine::FloatingTextPool> _baseDigits;
    engine::Handle<engine::Node> _baseLeftParent;
    engine::Handle<engine::Node> _baseRightParent;
    engine::Handle<engine::FloatingTextPool> _incomeDigits;

    BOOST_DESCRIBE_CLASS(IdlePlayerIncomeEmitView, (engine::Component), (), (),
                         (_baseDigits, _baseLeftParent, _baseRightParent, _incomeDigits))
};

}  // namespace game::idle
