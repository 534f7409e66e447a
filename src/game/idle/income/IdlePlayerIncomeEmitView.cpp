/*
 * Turns income payments into floating "+$" numbers placed in the world and seen through the main
 * camera. Both kinds of payment go through one helper that picks the place and takes a number from
 * the given pool.
 */
#include "game/idle/income/IdlePlayerIncomeEmitView.h"

#include <fmt/format.h>

#include "common/extensions/CameraExtensions.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/FloatingTextPool.h"
#include "game/idle/player/IOvertakeTraffic.h"
#include "game/shared/formatting/PriceValidator.h"

namespace game::idle {

// Each base payment shows two numbers at once, so it uses the base pool twice as fast as an
// overtake uses its own.
void IdlePlayerIncomeEmitView::Setup() {
    if (_baseDigits) _baseDigits->Prewarm(PoolSize);
    if (_incomeDigits) _incomeDigits->Prewarm(PoolSize);
}

void IdlePlayerIncomeEmitView::EmitBaseIncome(std::int32_t totalIncome) {
    const std::int32_t half = totalIncome / 2;
    Show(_baseDigits.Get(), half, _baseLeftParent.Get());
    Show(_baseDigits.Get(), half, _baseRightParent.Get());
}

void IdlePlayerIncomeEmitView::EmitOvertakeIncome(const IOvertakeCar& npc, std::int32_t totalIncome) {
    const float low = npc.CarLane() == shared::RoadLane::Left ? 2.0f : 1.0f;
    // The second bound lies up to 0.5 above or below the first. In the left lane a random value of
    // 0.8 gives 2.3; a drift of 2.1 drawn between 2 and 2.3 then rises 157.5 canvas units.
    const float high = low + (engine::Random::Shared().Value() - 0.5f);
    if (engine::FloatingText* text = Show(_incomeDigits.Get(), totalIncome, npc.IncomePoint()))
        text->Rise = RisePerDrift * engine::Random::Shared().Range(low, high);
}

engine::FloatingText* IdlePlayerIncomeEmitView::Show(engine::FloatingTextPool* pool, std::int32_t amount,
                                                     const engine::Node* anchor) {
    // Looked up for every number, so none is placed through a camera remembered from an earlier
    // payment.
    const engine::Camera* camera = common::CameraExtensions::FindMainCamera();
    if (!pool || !camera) return nullptr;
    const glm::vec3 place = anchor ? anchor->Position() : GetNode().Position();
    return &pool->ShowAtWorld(fmt::format("+${}", shared::PriceValidator::AsInGamePrice(amount)), place, *camera);
}

}  // namespace game::idle
