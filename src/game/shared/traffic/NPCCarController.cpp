/*
 * Drives one traffic car by passing each call to its path mover, its sound controller and, when
 * the car has one, its animator. Construct comes first, since it stores the car object and paint
 * table that Setup and SetupColor work on. A car then goes round from Setup through repeated
 * MoveByTick calls to Disable, and may be set up again without a new Construct. Each hook runs
 * last in its method, so a derived controller sees the finished state.
 */
#include "game/shared/traffic/NPCCarController.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/CarMoveDataHandler.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/cars/ICarAnimationStatsProvider.h"
#include "game/shared/traffic/NPCSoundController.h"
#include "game/shared/traffic/NPCSpawnData.h"

namespace game::shared {

NPCCarController::NPCCarController(std::unique_ptr<CarMoveByPointController> moveController,
                                   std::unique_ptr<NPCSoundController> soundController)
    : _moveController(std::move(moveController)), _soundController(std::move(soundController)) {
    // Sets capacity only; a car with more painted renderers still fits.
    _rendererToMaterialIndex.reserve(32);
}

// Pure virtual in the header, yet it needs a body because every derived destructor calls it. It
// stands here, where the types held by the unique_ptr members are complete.
NPCCarController::~NPCCarController() = default;

void NPCCarController::Construct(EntityCar& car, std::shared_ptr<const ICarAnimationStatsProvider> stats,
                                 const NPCSpawnData& data, engine::Node* listener) {
    _carObject = &car;
    _stats = std::move(stats);
    _paintConfig = data.Paint;
    _animator = car.Animator();
    _soundController->Construct(data.Sounds, car, listener);
    // Reads the car object and paint config stored above, so it must follow them.
    PrewarmColors();
    ConstructInternal(car);
}

// A part that cannot be resolved is logged and skipped, so the others still get their entries. A
// car without a model logs every part and ends with an empty table.
void NPCCarController::PrewarmColors() {
    _rendererToMaterialIndex.clear();
    const EntityCar* car = _carObject.Get();
    const engine::Node* model = car ? car->Model() : nullptr;
    for (const common::PaintIndexData& index : _paintConfig.BodyPaintIndexes)
        for (const common::PaintablePartInfo& part : index.PaintableParts) {
            engine::Node* node = model ? model->Find(part.PathInHierarchy) : nullptr;
            if (!node) {
                engine::Log::Error("<color=red>Path not found for NPC: " + part.PathInHierarchy + "</color>");
                continue;
            }
            engine::MeshRenderer* renderer = node->GetComponent<engine::MeshRenderer>();
            if (!renderer) {
                engine::Log::Error("<color=red>MeshRenderer not found for NPC: " + part.PathInHierarchy + "</color>");
                continue;
            }
            // SetupColor indexes the list without a check and relies on this one. With three
            // materials, slots 0 to 2 pass, while 3 and -1 are logged.
            if (part.MaterialIndex < 0 || std::size_t(part.MaterialIndex) >= renderer->MaterialCount()) {
                engine::Log::Error("<color=red>Index out of range in " + node->Name() + "</color>");
                continue;
            }
            UnpackedPaintData unpacked{renderer->SharedMaterials(), part.MaterialIndex};
            const auto same = std::find_if(_rendererToMaterialIndex.begin(), _rendererToMaterialIndex.end(),
                                           [&](const auto& entry) { return entry.first.Get() == renderer; });
            // If two parts name slots 0 and 2 of one renderer, only slot 2 stays in the table.
            if (same != _rendererToMaterialIndex.end())
                same->second = std::move(unpacked);
            else
                _rendererToMaterialIndex.emplace_back(renderer, std::move(unpacked));
        }
}

void NPCCarController::Setup(PathHandleService& path, float distance, RoadLane lane, common::RoadDirection direction) {
    // Worked out before anything changes, so a lane rejected by exception leaves the car as it
    // was.
    const float offset = CarMoveDataHandler::GetLaneOffset(CarMoveDataHandler::GetLaneInterpolateT(lane));
    EntityCar& car = *_carObject.Get();
    Lane = lane;
    _moveController->Setup(path, car, distance, offset, direction);
    if (EntityCarAnimator* animator = _animator.Get()) animator->Setup(_stats);
    // Follows the mover and animator setup, so a pooled car does not reappear where its last drive
    // ended.
    car.GetNode().SetActive(true);
    EnableInternal();
}

void NPCCarController::MoveByTick(float timeDelta) {
    _moveController->Move(timeDelta, Speed);
    // Comes after the move, so the sound range is tested against this step's position.
    _soundController->UpdateDistance();
    if (EntityCarAnimator* animator = _animator.Get())
        animator->UpdateAnimation(timeDelta, Speed, _moveController->RotateAngle());
    OnMoveInternal(timeDelta);
}

void NPCCarController::SetInPositionImmediately(float distance) {
    _moveController->SetImmediateToPathDistance(distance);
    if (EntityCarAnimator* animator = _animator.Get()) animator->ResetParams();
}

void NPCCarController::SetupColor(const std::shared_ptr<engine::Material>& material) {
    // Each renderer gets its own list back with the slot repainted; the material is shared, never changed.
    for (auto& [handle, data] : _rendererToMaterialIndex) {
        engine::MeshRenderer* renderer = handle.Get();
        if (!renderer) continue;
        data.SharedMaterials[std::size_t(data.IndexOfPaintedMaterial)] = material;
        renderer->SetSharedMaterials(data.SharedMaterials);
    }
    AfterColorApplied();
}

// Tolerates a car object that is already gone; the sounds and the mover are still stopped.
void NPCCarController::Disable() {
    if (EntityCar* car = _carObject.Get()) car->GetNode().SetActive(false);
    _soundController->StopSoundPlay();
    _moveController->Disable();
    DisableInternal();
}

void NPCCarController::Dispose() {
    _soundController->Dispose();
    DisposeInternal();
}

float NPCCarController::DistanceBack() const {
    return _moveController->PathBackCarDistance();
}

float NPCCarController::DistanceFront() const {
    return _moveController->PathFrontCarDistance();
}

float NPCCarController::PathDistance() const {
    return _moveController->PathDistance();
}

float NPCCarController::LenghtDelta() const {
    return _moveController->LenghtDelta();
}

const glm::vec3& NPCCarController::Position() const {
    return _moveController->Position();
}

// Depends only on the mover's address, fixed at construction, so it stays the same through pooling
// and reuse.
std::size_t NPCCarController::Hash() const {
    return std::hash<const CarMoveByPointController*>{}(_moveController.get());
}

}  // namespace game::shared
