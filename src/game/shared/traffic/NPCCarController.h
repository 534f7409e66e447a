// The controller of one traffic car: puts it on a road lane, moves, paints, parks and disposes it. Each mode derives
// its own and fills the hooks.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "common/data/configs/CarPaintConfig.h"
#include "common/data/configs/RoadDirection.h"
#include "engine/scene/Handle.h"
#include "game/shared/cars/RoadLane.h"
#include "game/shared/details/UnpackedPaintData.h"

namespace engine {
class Material;
class MeshRenderer;
class Node;
}  // namespace engine

namespace game::shared {

class CarMoveByPointController;
class EntityCar;
class EntityCarAnimator;
class ICarAnimationStatsProvider;
class NPCSoundController;
class PathHandleService;
struct NPCSpawnData;

/// Made by the mode's container with a new car move controller and sound controller, then `Construct`ed once by
/// the factory. A car is idle in its pool (inactive, off the road) or on a road (active, set up); returning it keeps
/// its object, controller and paint table. Main thread only.
class NPCCarController {
public:
    NPCCarController(std::unique_ptr<CarMoveByPointController> moveController,
                     std::unique_ptr<NPCSoundController> soundController);
    NPCCarController(const NPCCarController&) = delete;
    NPCCarController& operator=(const NPCCarController&) = delete;
    virtual ~NPCCarController() = 0;

    /// Takes the car, its animation gains and its type's paint map and sounds; builds the paint table, logging the
    /// parts it cannot paint.
    void Construct(EntityCar& car, std::shared_ptr<const ICarAnimationStatsProvider> stats, const NPCSpawnData& data,
                   engine::Node* listener);
    /// Puts the car on `path` at mover distance `distance` in `lane` (-1.5 for Left, +1.5 for Right) driving in
    /// `direction`, resets its animation and activates it. std::invalid_argument for another lane or direction.
    void Setup(PathHandleService& path, float distance, RoadLane lane, common::RoadDirection direction);
    void SetSpeed(float speed) { Speed = speed; }
    /// One physics step at `Speed`: moves, follows the listener with the engine sound, animates.
    void MoveByTick(float timeDelta);
    /// Jumps to mover distance `distance` and resets the animation.
    void SetInPositionImmediately(float distance);
    /// Writes `material` into every painted slot.
    void SetupColor(const std::shared_ptr<engine::Material>& material);
    /// Deactivates the car, silences it and takes it off the road (offsets cleared, mover released).
    void Disable();
    /// Releases the sounds for good.
    void Dispose();

    /// The pool key of the car's type.
    int ID = 0;
    RoadLane Lane = RoadLane::Unknown;
    float Speed = 0;  ///< World units per second.

    float DistanceBack() const;
    float DistanceFront() const;
    float PathDistance() const;
    float LenghtDelta() const;
    const glm::vec3& Position() const;
    /// That of its car move controller, so of its path mover.
    std::size_t Hash() const;

    EntityCar* Car() const { return _carObject.Get(); }
    CarMoveByPointController& MoveController() const { return *_moveController; }
    NPCSoundController& SoundController() const { return *_soundController; }
    EntityCarAnimator* Animator() const { return _animator.Get(); }
    /// Renderer → its list and painted slot; a renderer named by several parts keeps the last.
    const std::vector<std::pair<engine::Handle<engine::MeshRenderer>, UnpackedPaintData>>& PaintTable() const {
        return _rendererToMaterialIndex;
    }

protected:
    virtual void ConstructInternal(EntityCar&) {}
    virtual void EnableInternal() {}
    virtual void DisableInternal() {}
    virtual void DisposeInternal() {}
    virtual void OnMoveInternal(float) {}
    virtual void AfterColorApplied() {}

private:
    void PrewarmColors();

    std::unique_ptr<CarMoveByPointController> _moveController;
    std::unique_ptr<NPCSoundController> _soundController;
    engine::Handle<EntityCarAnimator> _animator;
    std::shared_ptr<const ICarAnimationStatsProvider> _stats;
    common::CarPaintConfig _paintConfig;
    engine::Handle<EntityCar> _carObject;
    std::vector<std::pair<engine::Handle<engine::MeshRenderer>, UnpackedPaintData>> _rendererToMaterialIndex;
};

}  // namespace game::shared
