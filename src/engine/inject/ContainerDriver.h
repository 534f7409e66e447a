// Runs a container's frame, late-frame and physics-step hooks from the world's frame loop.
#pragma once

#include "engine/inject/Container.h"
#include "engine/scene/World.h"

namespace engine {

/// While it lives, `Tick` runs in `Phase::Frame`, `LateTick` in `Phase::Late` and `FixedTick` in `Phase::Step` of
/// each physics step. A container driven earlier ticks earlier, so the application's runs before a scene's.
class ContainerDriver final {
public:
    ContainerDriver(World& world, Container& container)
        : _world(&world),
          _frame(world.Hooks(Phase::Frame).Add([&container] { container.Tick(); })),
          _late(world.Hooks(Phase::Late).Add([&container] { container.LateTick(); })),
          _step(world.Hooks(Phase::Step).Add([&container] { container.FixedTick(); })) {}
    ContainerDriver(const ContainerDriver&) = delete;
    ContainerDriver& operator=(const ContainerDriver&) = delete;
    ~ContainerDriver() {
        _world->Hooks(Phase::Frame).Remove(_frame);
        _world->Hooks(Phase::Late).Remove(_late);
        _world->Hooks(Phase::Step).Remove(_step);
    }

private:
    World* _world;
    HookList::Id _frame, _late, _step;
};

/// The application's container, a world system: it lives for the whole run and is the parent of every scene's.
class ApplicationContext final : public WorldSystem {
public:
    explicit ApplicationContext(World& world) : _driver(world, _container) {}
    ~ApplicationContext() override { _container.Dispose(); }
    static ApplicationContext& Of(World& world);

    Container& GetContainer() { return _container; }

private:
    Container _container;
    ContainerDriver _driver;
};

inline ApplicationContext& ApplicationContext::Of(World& world) {
    if (auto* context = world.FindSystem<ApplicationContext>()) return *context;
    return world.AddSystem<ApplicationContext>(world);
}

}  // namespace engine
