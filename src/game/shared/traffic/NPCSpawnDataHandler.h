// A bag of traffic car types from which each type is spawned once before any repeats.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "common/data/configs/RoadDirection.h"
#include "engine/core/Random.h"
#include "engine/inject/Deps.h"
#include "game/shared/cars/RoadLane.h"
#include "game/shared/traffic/NPCPoolingService.h"
#include "game/shared/traffic/NPCSpawnData.h"

namespace game::shared {

class PathHandleService;

/// One per mode scene and controller kind `T`; the caller refills the bag (`UpdateSpawnData`, `Refresh`). Draws
/// from the shared random source.
template <typename T>
class NPCSpawnDataHandler final {
public:
    using Inject = engine::Deps<NPCPoolingService<T>&>;

    explicit NPCSpawnDataHandler(NPCPoolingService<T>& poolingService) : _poolingService(poolingService) {}

    /// Every type in the bag, none spawned.
    void Setup(const std::vector<NPCSpawnData>& spawnDatas) {
        _bag = spawnDatas;
        _spawned.clear();
    }

    /// A car of a type drawn uniformly from the bag, which must not be empty, set up on `path`.
    std::shared_ptr<T> ProvideNextCar(float distance, PathHandleService& path, RoadLane lane,
                                      common::RoadDirection direction) {
        if (_bag.empty()) throw std::logic_error("The traffic bag is empty; refill it before spawning");
        const auto index = std::size_t(engine::Random::Shared().Range(0, int(_bag.size())));
        _spawned.push_back(std::move(_bag[index]));
        _bag.erase(_bag.begin() + std::ptrdiff_t(index));
        std::shared_ptr<T> car = _poolingService.ProvideCar(_spawned.back());
        car->Setup(path, distance, lane, direction);
        return car;
    }

    /// Refills an empty bag with the types spawned since it was last filled.
    void UpdateSpawnData() {
        if (_bag.empty()) RefreshSpawnQueue();
    }

    /// Puts every spawned type back into the bag, in the order spawned.
    void Refresh() {
        for (NPCSpawnData& data : _spawned) _bag.push_back(std::move(data));
        _spawned.clear();
    }

    const std::vector<NPCSpawnData>& Bag() const { return _bag; }
    const std::vector<NPCSpawnData>& Spawned() const { return _spawned; }

private:
    void RefreshSpawnQueue() { std::swap(_bag, _spawned); }

    NPCPoolingService<T>& _poolingService;
    std::vector<NPCSpawnData> _bag;
    std::vector<NPCSpawnData> _spawned;
};

}  // namespace game::shared
