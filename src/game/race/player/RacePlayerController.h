// The player's race car as the race sees it: set up, started, moved each step, steered between lanes, stopped and
// switched off; and its hits on rivals, which shake the camera, take health, slow and kick the car, or destroy it.
#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"
#include "game/race/player/RaceCollisionData.h"
#include "game/shared/cars/RoadLane.h"

namespace game::shared {
class CarDetailHandleService;
class ICarAnimationStatsProvider;
class PathHandleService;
class PlayerSoundController;
}  // namespace game::shared

namespace game::race {

class IRaceCamera;
class IRaceCarEffects;
class IRaceRival;
class IRaceRivals;
class RaceArmorController;
class RaceNitroController;
class RacePlayerCar;
class RacePlayerModel;
class RacePlayerMoveController;
class RacePlayerStatsHandler;

/// `Setup` at the race boot, `Initialize` at the set-up, `StartRace` when the race starts, `Update` every physics
/// step, then `StartSlowDown` at the end or `DisableCar` after a crash. Hits are taken from `StartRace` until
/// `StartSlowDown`; a hit that cannot be handled (a side that is none of the four, a rival nobody drives) is logged
/// as an error and the race goes on. Closing speeds are the player's speed without nitro less the rival's along the
/// player's way. Main thread only.
class RacePlayerController final : public engine::IDisposable {
public:
    /// The hit that destroyed the car.
    struct LastHit {
        glm::vec3 Force{0};  ///< Its push direction.
        glm::vec3 Point{0};  ///< Its contact point, world.
    };

    using Inject = engine::Deps<RacePlayerMoveController&, IRaceRivals&, RaceArmorController&, RacePlayerModel&,
                                RacePlayerStatsHandler&, IRaceCamera&, shared::PlayerSoundController&,
                                shared::CarDetailHandleService&, RaceNitroController&>;

    /// Seconds of scaled time between the start and the first lane input.
    static constexpr float StartDelaySeconds = 0.5f;

    RacePlayerController(RacePlayerMoveController& moveController, IRaceRivals& npcService,
                         RaceArmorController& armorController, RacePlayerModel& model, RacePlayerStatsHandler& stats,
                         IRaceCamera& cameraService, shared::PlayerSoundController& soundController,
                         shared::CarDetailHandleService& detailHandleService, RaceNitroController& nitroController);
    ~RacePlayerController() override;

    engine::Subject<LastHit> OnDead;

    void Setup(shared::PathHandleService& path, RacePlayerCar& car,
               std::shared_ptr<const shared::ICarAnimationStatsProvider> animationStats);
    /// Puts the car at mover distance `distance` and shows its damage as the health changes.
    void Initialize(float distance);
    /// Takes hits from now on and starts the car; completes after the start delay and once the car's sounds play.
    engine::Task<> StartRace(engine::CancellationToken token);
    void Update(float deltaTime);
    void SwitchToLeftLane();
    void SwitchToRightLane();
    /// Takes no more hits and stops the car over `time` seconds.
    void StartSlowDown(float time);
    void PlayRaceEndSound(bool isWin);
    void StopEngineSound(bool isCrushed);
    /// After a crash: the boost cut, the car hidden, no more movement.
    void DisableCar();
    void Dispose() override;

    /// (1 − `anglePercent` + `speedPercent`) × 0.5.
    static float GetPercentOfHit(float speedPercent, float anglePercent);

    RacePlayerMoveController& MoveController() const { return *_moveController; }
    RacePlayerCar* Car() const { return _car.Get(); }
    IRaceCarEffects* ParticlesPlayer() const;
    shared::RoadLane Lane() const;
    bool IsEnabled() const { return _enabled; }

private:
    void CollideWithNPC(const RaceCollisionData& data);
    void HandleFrontOrBackHit(IRaceRival& rival, float closingSpeed);
    void HandleSideHit(IRaceRival& rival, float speedPercent, float anglePercent);
    void HandleDeath();
    void UpdateViewWithHealth(float healthPercent);
    void PlayNitroFlames(bool play);

    RacePlayerMoveController* _moveController;
    IRaceRivals* _npcService;
    RaceArmorController* _armorController;
    RacePlayerModel* _model;
    RacePlayerStatsHandler* _stats;
    IRaceCamera* _cameraService;
    shared::PlayerSoundController* _soundController;
    shared::CarDetailHandleService* _detailHandleService;
    RaceNitroController* _nitroController;
    std::shared_ptr<const shared::ICarAnimationStatsProvider> _animationStats;
    engine::Handle<RacePlayerCar> _car;
    glm::vec3 _lastForce{0};
    glm::vec3 _lastForcePoint{0};
    bool _enabled = true;
    engine::CompositeSubscription _disposable;
    engine::Subscription _hitSubscription;
    engine::Subscription _deathSubscription;
};

}  // namespace game::race
