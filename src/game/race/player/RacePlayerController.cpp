/*
 * Joins the car's movement, health, nitro, sounds and effects into one object that the race
 * drives. A hit arrives through the car's event, is matched to its rival, and goes by its side to
 * one of two handlers, which take health, slow the car and kick it. Health changes and nitro
 * events come back through subscriptions and drive the particles. Destruction returns as an event
 * of the armour controller and is passed on with the push and contact point of the last hit.
 * `Setup` must come before `Initialize`, which hands on the animation stats stored there.
 */
#include "game/race/player/RacePlayerController.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "common/platform/settings/VibroManager.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/race/RaceMath.h"
#include "game/race/camera/IRaceCamera.h"
#include "game/race/nitro/RaceNitroController.h"
#include "game/race/player/IRaceCarEffects.h"
#include "game/race/player/RaceArmorController.h"
#include "game/race/player/RacePlayerCar.h"
#include "game/race/player/RacePlayerConstants.h"
#include "game/race/player/RacePlayerMoveController.h"
#include "game/race/player/RacePlayerStatsHandler.h"
#include "game/race/process/RacePlayerModel.h"
#include "game/race/rivals/IRaceRivals.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/road/RoadMath.h"
#include "game/shared/sound/PlayerSoundController.h"

namespace game::race {
namespace {

// Runs on the scaled clock, so slowed game time stretches the wait. The token is taken by value,
// because a coroutine keeps its parameters in its own frame across suspension.
engine::Task<> ScaledDelay(float seconds, engine::CancellationToken token) {
    co_await engine::Delay(seconds, engine::DelayClock::Scaled, std::move(token));
}

}  // namespace

RacePlayerController::RacePlayerController(RacePlayerMoveController& moveController, IRaceRivals& npcService,
                                           RaceArmorController& armorController, RacePlayerModel& model,
                                           RacePlayerStatsHandler& stats, IRaceCamera& cameraService,
                                           shared::PlayerSoundController& soundController,
                                           shared::CarDetailHandleService& detailHandleService,
                                           RaceNitroController& nitroController)
    : _moveController(&moveController),
      _npcService(&npcService),
      _armorController(&armorController),
      _model(&model),
      _stats(&stats),
      _cameraService(&cameraService),
      _soundController(&soundController),
      _detailHandleService(&detailHandleService),
      _nitroController(&nitroController) {}

// The callbacks capture `this`, so they must be gone before the members are. Unlike `Dispose`,
// this leaves the sounds alone.
RacePlayerController::~RacePlayerController() {
    _hitSubscription.Dispose();
    _deathSubscription.Dispose();
    _disposable.Dispose();
}

void RacePlayerController::Setup(shared::PathHandleService& path, RacePlayerCar& car,
                                 std::shared_ptr<const shared::ICarAnimationStatsProvider> animationStats) {
    _animationStats = std::move(animationStats);
    // Held as a handle and looked up at each use; later methods skip their car steps when it gives
    // null.
    _car = &car;
    _nitroController->Setup(car.HUD());
    if (shared::CarDetailsHolder* holder = car.DetailsHolder()) _detailHandleService->Setup(*holder);
    _soundController->Setup();
    _moveController->Setup(path, car);
}

// Call once per race: each call adds another set of three subscriptions, which stay until
// `Dispose`.
void RacePlayerController::Initialize(float distance) {
    _moveController->Initialize(_animationStats, distance);
    _disposable.Add(_model->HealthPercent.Subscribe([this](float percent) { UpdateViewWithHealth(percent); }));
    _disposable.Add(_nitroController->NitroStarted.Subscribe([this] { PlayNitroFlames(true); }));
    _disposable.Add(_nitroController->NitroStopped.Subscribe([this] { PlayNitroFlames(false); }));
}

engine::Task<> RacePlayerController::StartRace(engine::CancellationToken token) {
    // Hits and destruction are listened to before the mover starts, so one in the very first step
    // is not missed.
    if (RacePlayerCar* car = _car.Get()) {
        _hitSubscription = car->OnCollidedWithNPC.Subscribe([this](const RaceCollisionData& data) {
            // `CollideWithNPC` throws for hits it can't handle; catching here keeps the exception
            // from leaving the observer and reaching the trigger that raised the hit.
            try {
                CollideWithNPC(data);
            } catch (const std::exception& error) {
                engine::Log::Error("{}", error.what());
            }
        });
    }
    _deathSubscription = _armorController->OnDestroy.Subscribe([this] { HandleDeath(); });
    _moveController->StartRace();
    // Both waits run side by side, so the longer one decides the length. Only the delay gets the
    // token.
    co_await engine::WhenAll(ScaledDelay(StartDelaySeconds, std::move(token)), _soundController->StartSoundPlay());
}

void RacePlayerController::Update(float deltaTime) {
    // Only `DisableCar` changes the flag, and nothing sets it back, so a disabled controller
    // doesn't move its car again.
    if (_enabled) _moveController->Move(deltaTime, _npcService->ClosestRightLaneCar());
}

void RacePlayerController::SwitchToLeftLane() {
    _moveController->SwitchLaneToLeft();
}

void RacePlayerController::SwitchToRightLane() {
    _moveController->SwitchLaneToRight();
}

void RacePlayerController::CollideWithNPC(const RaceCollisionData& data) {
    if (!data.Car) throw std::invalid_argument("A hit without a rival car");
    IRaceRival& rival = _npcService->FindCarCorrespondToObject(*data.Car);
    const float speed = _moveController->Speed();
    // At speed 30 against a rival at 20, direction −1 gives a closing speed of 50 and passes true
    // below, since the rival adds to the speed; direction 1 gives 10 and false.
    const float closingSpeed = speed - rival.CurrentSpeed() * rival.Direction();
    rival.ProcessCollision(closingSpeed, speed < closingSpeed);
    // Comes before the choice by side, so it is also done for a hit whose side then throws.
    rival.DisableCollision();

    const RacePlayerCar* car = _car.Get();
    const glm::vec3 forward = car ? car->GetNode().Forward() : glm::vec3(0);
    const float angle = shared::RoadMath::Angle(forward, data.Car->GetNode().Forward());

    _cameraService->TriggerCameraShake(RaceMath::Share(closingSpeed, _stats->LethalCollisionSpeed()));
    common::VibroManager::Vibrate();

    const float speedPercent = RaceMath::Share(speed, _stats->MaxCollisionSpeed());
    const float anglePercent = RaceMath::Share(angle, _stats->MaxCollisionAngle());
    // Must be stored before the switch: the handlers may destroy the car, and `HandleDeath` then
    // reads both values.
    _lastForce = data.ForceDirection;
    _lastForcePoint = data.CollidePoint;
    switch (data.CollisionPart) {
        case RaceCollisionPart::Left:
        case RaceCollisionPart::Right:
            HandleSideHit(rival, speedPercent, anglePercent);
            break;
        case RaceCollisionPart::Front:
        case RaceCollisionPart::Back:
            HandleFrontOrBackHit(rival, closingSpeed);
            break;
        default:
            throw std::out_of_range(
                fmt::format("Can't handle collision part of type {}", engine::EnumName(data.CollisionPart)));
    }
}

void RacePlayerController::HandleFrontOrBackHit(IRaceRival& rival, float closingSpeed) {
    // Strictly above the limit: a closing speed equal to it takes ordinary damage.
    if (closingSpeed > _stats->LethalCollisionSpeed()) {
        _armorController->InstantKill();  // Destroyed whatever the health, which stays as it was.
        return;
    }
    // The damage is worked out from the model's speed, so it is taken before the car is slowed. A
    // hit that brings the health to 0 still runs the steps below.
    _armorController->TakeCollisionDamage();
    if (engine::Node* car = rival.Object()) _soundController->PlayFrontHitSound(*car);
    _moveController->DecreaseSpeed(RacePlayerConstants::CollisionBackSpeedDecrease);
    // A front or back hit kicks with the full share of 1, whereas a side hit scales it by speed
    // and angle.
    _moveController->ContactWithNPC(_lastForce, 1);
}

void RacePlayerController::HandleSideHit(IRaceRival& rival, float speedPercent, float anglePercent) {
    _armorController->TakeCollisionDamage();
    if (engine::Node* car = rival.Object()) _soundController->PlaySideHitSound(*car);
    _moveController->DecreaseSpeed(RacePlayerConstants::CollisionSideIncomeSpeed);
    _moveController->ContactWithNPC(_lastForce, GetPercentOfHit(speedPercent, anglePercent));
    if (IRaceCarEffects* effects = ParticlesPlayer()) effects->PlaySparksParticle(_lastForcePoint);
}

void RacePlayerController::HandleDeath() {
    // The sound needs the car's node, so it is asked for before `OnDead`, whose listeners may
    // switch the car off.
    if (RacePlayerCar* car = _car.Get()) _soundController->PlayCrushHitSound(car->GetNode());
    OnDead.OnNext({_lastForce, _lastForcePoint});
}

// Fast, nearly parallel hits push hardest: speed 0.8 and angle 0.2 give 0.8, speed 0 and angle 1
// give 0. Shares within 0..1 keep the result there too.
float RacePlayerController::GetPercentOfHit(float speedPercent, float anglePercent) {
    return (1 - anglePercent + speedPercent) * 0.5f;
}

void RacePlayerController::UpdateViewWithHealth(float healthPercent) {
    IRaceCarEffects* effects = ParticlesPlayer();
    if (!effects) return;
    // The effects count health lost, not health left: 0.75 left plays the steps for 0.25.
    effects->PlayDamageParticle(1 - healthPercent);
    effects->PlaySmokeParticle(1 - healthPercent);
}

void RacePlayerController::PlayNitroFlames(bool play) {
    if (IRaceCarEffects* effects = ParticlesPlayer()) effects->PlayNitroParticle(play);
}

void RacePlayerController::StartSlowDown(float time) {
    // Only the hits end here; destruction and health changes are still listened to until
    // `Dispose`.
    _hitSubscription.Dispose();
    _moveController->StartSlowDownToStop(time);
}

void RacePlayerController::PlayRaceEndSound(bool isWin) {
    if (isWin)
        _soundController->PlayRaceWinSound();
    else
        _soundController->PlayRaceLoseSound();
}

void RacePlayerController::StopEngineSound(bool isCrushed) {
    _soundController->StopEngineSound(isCrushed);
}

void RacePlayerController::DisableCar() {
    _nitroController->StopNitroConsumption();
    if (RacePlayerCar* car = _car.Get()) car->GetNode().SetActive(false);
    _enabled = false;
}

void RacePlayerController::Dispose() {
    _soundController->DisposeAllSounds();
    _hitSubscription.Dispose();
    _deathSubscription.Dispose();
    _disposable.Dispose();
}

IRaceCarEffects* RacePlayerController::ParticlesPlayer() const {
    const RacePlayerCar* car = _car.Get();
    return car ? car->ParticlesPlayer() : nullptr;
}

shared::RoadLane RacePlayerController::Lane() const {
    return _moveController->Lane();
}

}  // namespace game::race
