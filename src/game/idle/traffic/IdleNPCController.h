// The controller of every idle traffic car, on the player's road and on the side roads and stops: it hides the car
// while something is previewed over the road, drives it up to a stop queue by a tween, and pulses a glow on it when
// the player overtakes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

// Complete, since every pool of these cars makes them through the container.
#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/ticks/ITimeService.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/SignalBus.h"
#include "engine/inject/SignalSubscription.h"
#include "engine/scene/Handle.h"
#include "game/idle/player/IOvertakeTraffic.h"
#include "game/shared/signals/TrafficPreviewSignal.h"
#include "game/shared/traffic/NPCCarController.h"

namespace engine {
class Material;
}

namespace game::idle {

class IdleNPCCar;

/// A new one for every car, made by the traffic factory through the scene's container; the pool keeps it for the
/// scene. While the car is in its pool it is disabled: hidden, without glow, without tween.
///
/// The glow works on copies of the car's painted materials, made when a main-road car is placed and given back (the
/// renderers take their paint again) when the car returns to its pool or its object goes. The preview signal is heard
/// from construction until `Dispose` or until the car's object goes with its scene. Tweens belong to the
/// controller and end with it. Main thread only.
class IdleNPCController final : public shared::NPCCarController, public IOvertakeCar {
public:
    using Inject =
        engine::Deps<std::unique_ptr<shared::CarMoveByPointController>, std::unique_ptr<shared::NPCSoundController>,
                     common::ITimeService&, common::IStaticDataService&, engine::SignalBus&>;

    IdleNPCController(std::unique_ptr<shared::CarMoveByPointController> moveController,
                      std::unique_ptr<shared::NPCSoundController> soundController, common::ITimeService& time,
                      common::IStaticDataService& staticData, engine::SignalBus& signalBus);
    ~IdleNPCController() override;

    /// The last preview signal any idle traffic car heard, for a car placed later: one for all cars. Empty counts
    /// as no preview.
    static std::optional<shared::TrafficPreviewSignal>& PreviewEnabledLastSignal();

    float PathDistance() const override { return NPCCarController::PathDistance(); }
    float DistanceFront() const override { return NPCCarController::DistanceFront(); }
    float DistanceBack() const override { return NPCCarController::DistanceBack(); }
    shared::RoadLane CarLane() const override { return Lane; }
    engine::Node* IncomePoint() const override;
    /// One glow pulse over `OvertakeFresnelPulseDuration`, restarting a running one; nothing unless the car can glow.
    void AnimateFresnel() override;

    /// Shows the car's model exactly when `signal` is no preview (or missing) and the car is on a road.
    void ProcessPreview(const shared::TrafficPreviewSignal* signal);
    /// New copies of the painted materials in the renderers; those with the glow's intensity are the glowing ones.
    void UpdateMaterials();
    /// Lets the car glow (copying its materials when it could not yet) or not.
    void SetEnableToFresnel(bool enable);
    /// Switches the glow keyword of the copies, while the car can glow.
    void EnableFresnel(bool enable);
    /// Drives the car from where it is to mover distance `pathDistance` at `Speed`, easing out, animating it by
    /// the frame time.
    void MoveByTween(float pathDistance);
    bool IsMovingByTween() const;

    IdleNPCCar* NpcCar() const { return _car.Get(); }
    bool IsFresnelEnabled() const { return _isFresnelEnabled; }
    const std::vector<std::shared_ptr<engine::Material>>& GlowMaterials() const { return _materials; }
    bool HearsPreview() const { return _previewSubscription.Active(); }

protected:
    void ConstructInternal(shared::EntityCar& npcCar) override;
    void EnableInternal() override;
    void DisableInternal() override;
    void DisposeInternal() override;
    void AfterColorApplied() override;

private:
    /// Gives the renderers their paint back and drops the copies.
    void ReleaseMaterials();
    /// The car's object has gone: nothing of it is touched again.
    void OnCarGone();

    common::IStaticDataService* _staticData;
    engine::SignalBus* _signalBus;
    common::ITimeService* _time;
    engine::Handle<IdleNPCCar> _car;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::TweenHandle _moveTween;
    engine::TweenHandle _fresnelShowTween;
    bool _isEnabled = true;
    bool _isFresnelEnabled = false;
    bool _copiesPlaced = false;  // The renderers hold copies made by `UpdateMaterials`.
    engine::SignalSubscription _previewSubscription;
    std::optional<engine::OnEnd> _carGone;
    engine::Lifetime _life;  // Owns the tweens; ends first when the controller goes.
};

}  // namespace game::idle
