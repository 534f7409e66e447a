// Idle traffic cars of every type, made up front and recycled, and painted anew each time one is handed out.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/scene/World.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/traffic/NPCColorProvider.h"
#include "game/shared/traffic/NPCFactory.h"
#include "game/shared/traffic/NPCSpawnData.h"

namespace game::shared {

/// One per mode scene and controller kind `T`. A car type's key is a number given to its car template on first
/// sight. The pool lists only idle cars, oldest returned first; the mode's services track the cars on the road and
/// dispose them. Bound with its interfaces, the pool disposes the cars still idle in it when its scene ends.
template <typename T>
class NPCPoolingService final : public engine::IDisposable {
public:
    using Inject = engine::Deps<NPCFactory&, NPCColorProvider&>;

    NPCPoolingService(NPCFactory& factory, NPCColorProvider& colorProvider)
        : _factory(factory), _colorProvider(colorProvider) {}
    NPCPoolingService(const NPCPoolingService&) = delete;
    NPCPoolingService& operator=(const NPCPoolingService&) = delete;
    ~NPCPoolingService() override { Dispose(); }

    /// A new pool: sets up the factory and the colour provider, then makes `poolStartSize` idle cars of each type in
    /// order. Spawn datas have distinct templates and each at least one paint.
    void Setup(const std::vector<NPCSpawnData>& spawnDatas, int poolStartSize) {
        Dispose();
        _pool.clear();
        _factory.Setup();
        _colorProvider.Setup(spawnDatas);
        PrewarmPools(spawnDatas, poolStartSize);
    }

    /// The oldest idle car of the type, or a new one when the pool has run dry; painted, not yet on a road.
    std::shared_ptr<T> ProvideCar(const NPCSpawnData& data) {
        const int id = GetCarIdFromSpawnData(data);
        std::shared_ptr<T> car = PickCarFromPool(id);
        if (!car) car = _factory.CreateNPCCar<T>(data);
        car->ID = id;
        SetupColorOfNPC(*car, *data.CarTemplate);
        return car;
    }

    /// Takes the car off the road and keeps it as the newest idle car of its type.
    void PutCarIntoPool(std::shared_ptr<T> car) {
        car->Disable();
        _pool[car->ID].push_back(std::move(car));
    }

    /// Null when the type has no idle car.
    std::shared_ptr<T> PickCarFromPool(int id) {
        const auto found = _pool.find(id);
        if (found == _pool.end() || found->second.empty()) return nullptr;
        std::shared_ptr<T> car = std::move(found->second.front());
        found->second.pop_front();
        return car;
    }

    int GetCarIdFromSpawnData(const NPCSpawnData& data) {
        const auto [at, added] = _keys.try_emplace(data.CarTemplate, int(_keys.size()) + 1);
        return at->second;
    }

    /// Idle cars of the type.
    std::size_t PooledCount(int id) const {
        const auto found = _pool.find(id);
        return found == _pool.end() ? 0 : found->second.size();
    }

    /// Releases the sounds of every idle car; the car objects go with their scene.
    void Dispose() override {
        for (auto& [id, cars] : _pool)
            for (const std::shared_ptr<T>& car : cars) car->Dispose();
    }

private:
    void PrewarmPools(const std::vector<NPCSpawnData>& spawnDatas, int size) {
        for (const NPCSpawnData& data : spawnDatas) {
            const int id = GetCarIdFromSpawnData(data);
            _pool[id].clear();
            for (int i = 0; i < size; ++i) {
                std::shared_ptr<T> car = _factory.CreateNPCCar<T>(data);
                car->ID = id;
                PutCarIntoPool(std::move(car));
            }
        }
    }

    void SetupColorOfNPC(T& car, const EntityCar& carTemplate) {
        const common::MaterialRef paint = _colorProvider.GetNextColorForCar(carTemplate);
        car.SetupColor(engine::MaterialLibrary::Of(carTemplate.GetWorld()).Load(paint));
    }

    NPCFactory& _factory;
    NPCColorProvider& _colorProvider;
    std::map<int, std::deque<std::shared_ptr<T>>> _pool;
    std::map<const EntityCar*, int> _keys;
};

}  // namespace game::shared
