// Everything that runs: the scenes, the clocks, the engine systems and the frame loop that drives them.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/HookList.h"
#include "engine/scene/Time.h"

namespace engine {

class Component;
class Node;
class Object;
class Scene;
class Scheduler;
class TweenRunner;

/// Points in a frame where engine systems and game hooks run, in order. One frame: `Input`; then each physics step
/// `BeforeStep`, components' `FixedUpdate`, `Step`, `Physics` (simulation, then trigger callbacks), tasks waiting for
/// a step, `AfterStep`; then components' `Start` and `Update`, `Frame`, tasks, tweens; components' `LateUpdate`,
/// `Late`, `Cameras`, `Layout`; `Draw`; and last the freeing of what was destroyed.
enum class Phase { Input, BeforeStep, Step, Physics, AfterStep, Frame, Late, Cameras, Layout, Draw, Count };

/// An engine system owned by the world, such as the renderer or the physics scene.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

class World final {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The world being run. There is one at a time; tests make their own.
    static World& Current();
    static World* TryCurrent();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Scheduler& Tasks() { return *_scheduler; }
    TweenRunner& Tweens() { return *_tweens; }
    HookList& Hooks(Phase phase) { return _hooks[static_cast<int>(phase)]; }
    /// Ends when the world shuts down. Work that crosses scene changes attaches here.
    Lifetime& Life() { return _life; }

    /// Never unloaded; nodes moved here survive scene changes.
    Scene& Persistent() { return *_persistent; }
    /// The loaded scene, or the persistent one before any is loaded.
    Scene& Active() { return _active ? *_active : *_persistent; }
    /// Unloads the active scene (destroying its nodes, ending its lifetime) and makes `scene` active.
    void ReplaceActive(std::unique_ptr<Scene> scene);

    /// Runs one frame of `realSeconds` (clamped to `Time::MaxFrameSeconds`).
    void RunFrame(double realSeconds);

    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& system = *owned;
        _systems[typeid(T)] = _systemOrder.size();
        _systemOrder.push_back(std::move(owned));
        return system;
    }
    template <typename T>
    T* FindSystem() const {
        auto found = _systems.find(typeid(T));
        return found == _systems.end() ? nullptr : static_cast<T*>(_systemOrder[found->second].get());
    }

    std::size_t LiveNodes() const { return _liveNodes; }
    std::size_t LiveComponents() const { return _liveComponents; }

private:
    friend class Node;
    friend class Component;

    enum List { Updates, Steps, Lates };
    void Enlist(Component& component);
    void Delist(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void RunList(List list);
    void CompactList(List list);
    void Bury(std::unique_ptr<Object> object);
    void RunStep();

    Time _time;
    double _stepDebt = 0;  // Scaled seconds not yet covered by steps.
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TweenRunner> _tweens;
    HookList _hooks[static_cast<int>(Phase::Count)];
    std::vector<Component*> _lists[3];
    bool _listHoles[3] = {};
    std::vector<Component*> _starts;
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::vector<std::unique_ptr<WorldSystem>> _systemOrder;
    std::unordered_map<std::type_index, std::size_t> _systems;
    std::size_t _liveNodes = 0;
    std::size_t _liveComponents = 0;
    World* _previous;
    Lifetime _life;
};

}  // namespace engine
