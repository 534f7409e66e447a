/*
 * Swaps the player's car for a physics copy at the crash and keeps the race model fed from that
 * copy. Setup stores and hides the copy; StartSimulateCar later shows it, hands over the car's
 * motion and applies the hit. From then on each physics step of the copy runs Track, until Dispose
 * drops the subscription.
 */
#include "game/race/crash/RaceCarSimulationService.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "game/race/camera/IRaceCamera.h"
#include "game/race/crash/RaceSimulationCar.h"
#include "game/race/player/IRaceCarEffects.h"
#include "game/race/player/RacePlayerController.h"
#include "game/race/player/RacePlayerMoveController.h"
#include "game/race/process/RacePlayerModel.h"
#include "game/shared/details/CarDetailHandleService.h"

namespace game::race {
namespace {

std::string VectorText(const glm::vec3& vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

}  // namespace

RaceCarSimulationService::RaceCarSimulationService(RacePlayerController& playerController, IRaceCamera& cameraService,
                                                   RacePlayerModel& model,
                                                   shared::CarDetailHandleService& detailHandleService)
    : _playerController(&playerController),
      _cameraService(&cameraService),
      _model(&model),
      _detailHandleService(&detailHandleService) {}

RaceCarSimulationService::~RaceCarSimulationService() {
    Dispose();
}

void RaceCarSimulationService::Setup(RaceSimulationCar& car) {
    _playerSimulationCar = &car;
    if (shared::CarDetailsHolder* holder = car.DetailsHolder.Get()) _detailHandleService->SuitCar(*holder);
    EnableSimulatedCar(false);
}

void RaceCarSimulationService::EnableSimulatedCar(bool enable) {
    if (RaceSimulationCar* car = _playerSimulationCar.Get()) car->GetNode().SetActive(enable);
}

// Any unit force scales to a length of at least 100, so it is always cut to 75 and the factors
// only shape its direction. (0.6, 0, 0.8) becomes (-300, 0, 240), about 384 long, and then about
// (-58.6, 0, 46.9). A zero force stays zero and never reaches the division.
glm::vec3 RaceCarSimulationService::CrashImpulse(const glm::vec3& force) {
    glm::vec3 impulse(force.x * -5 * 100, force.y * 100, force.z * 3 * 100);
    const float squared = glm::dot(impulse, impulse);
    if (squared > MaxImpulse * MaxImpulse) impulse = impulse / std::sqrt(squared) * MaxImpulse;
    return impulse;
}

void RaceCarSimulationService::StartSimulateCar(const glm::vec3& force, const glm::vec3& point) {
    _playerController->DisableCar();
    RaceSimulationCar* car = _playerSimulationCar.Get();
    // The player's car is already off by now, even if there is no copy to replace it.
    if (!car) return;
    EnableSimulatedCar(true);
    engine::Rigidbody* body = car->Body.Get();
    if (!body) return;
    _cameraService->SetNewFollowTarget(body->GetNode());

    const RacePlayerMoveController& move = _playerController->MoveController();
    // Pose and velocities are set before the push: its turning effect depends on where the body
    // lies relative to `point`, and it must add to the motion taken over.
    body->GetNode().SetPose(move.Position(), move.Rotation());
    body->SetAngularVelocity(move.AngularVelocity());
    body->SetVelocity(move.Velocity());

    const glm::vec3 impulse = CrashImpulse(force);
    engine::Log::Info("<color=white>Force : {} aaplied {}</color>", VectorText(impulse), VectorText(force));
    body->AddForceAtPosition(impulse, point, engine::ForceMode::Impulse);

    const IRaceCarEffects* from = _playerController->ParticlesPlayer();
    if (IRaceCarEffects* to = car->Particles(); to && from) to->CopyParticlesState(*from);
    StartTracking();
}

void RaceCarSimulationService::StartTracking() {
    RaceSimulationCar* car = _playerSimulationCar.Get();
    engine::Log::Info("<color=red>Center pos - {} & {}</color>", VectorText(_model->CenterPosition),
                      VectorText(car->CenterWorld()));
    // Called once at once so the model does not wait for the first physics step; the log above
    // still shows the old centre.
    Track();
    _disposables.Add(car->Stepped.Subscribe([this] { Track(); }));
}

void RaceCarSimulationService::Track() {
    RaceSimulationCar* car = _playerSimulationCar.Get();
    if (!car) return;
    _model->CenterPosition = car->CenterWorld();
    if (const engine::Rigidbody* body = car->Body.Get()) _model->Speed.SetValue(glm::length(body->Velocity()));
}

void RaceCarSimulationService::Dispose() {
    _disposables.Dispose();
}

}  // namespace game::race
