/*
 * Advances the game frame by frame and fixes the order in which things run and are freed. RunFrame
 * scales real seconds, runs the fixed steps that this time covers, then starts, updates, tasks,
 * tweens, late updates and hooks, and last frees what was buried. Components remember their slot
 * in each callback list, so leaving a list only nulls an entry, and the list is compacted after
 * its pass. A world becomes current when constructed and again at each frame.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/async/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

// While the persistent scene is being constructed, Current() still gives the previous world.
// Worlds nest, so they must be destroyed in reverse order of construction for `current` to end up
// right.
World::World()
    : _scheduler(std::make_unique<Scheduler>(_time)),
      _tweens(std::make_unique<TweenRunner>()),
      _persistent(std::make_unique<Scene>(*this, "Persistent")),
      _previous(current) {
    current = this;
}

World::~World() {
    // Application work stops first, then the scenes go, newest first, then the systems, newest first.
    _life.End();
    if (_active) _active->Unload();
    _persistent->Unload();
    _scheduler->DestroyDoomed();
    _graveyard.clear();
    _active.reset();
    _persistent.reset();
    while (!_systemOrder.empty()) _systemOrder.pop_back();
    current = _previous;
}

World& World::Current() {
    return *current;
}
World* World::TryCurrent() {
    return current;
}

void World::ReplaceActive(std::unique_ptr<Scene> scene) {
    // Active() still gives the old scene while it unloads. A null `scene` leaves no active one,
    // and Active() falls back to the persistent scene.
    if (_active) {
        _active->Unload();
        // Freed at the end of the frame with its nodes, so that nothing running now loses its memory.
        struct Holder final : Object {
            std::unique_ptr<Scene> Held;
        };
        auto holder = std::make_unique<Holder>();
        holder->Held = std::move(_active);
        _graveyard.push_back(std::move(holder));
    }
    _active = std::move(scene);
}

// A component enters each list whose callback it is not marked as lacking; one already listed
// keeps its slot, so a repeated call adds nothing.
void World::Enlist(Component& component) {
    for (int list = 0; list < 3; ++list) {
        const unsigned char skip = 1 << list;
        if (component._skip & skip || component._slots[list] >= 0) continue;
        component._slots[list] = int(_lists[list].size());
        _lists[list].push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (int list = 0; list < 3; ++list) {
        if (component._slots[list] < 0) continue;
        // The entry is nulled, not erased, because RunList may be walking the vector and the other
        // components' slots must stay true.
        _lists[list][component._slots[list]] = nullptr;
        component._slots[list] = -1;
        _listHoles[list] = true;
    }
    if (component._startSlot >= 0) {
        _starts[component._startSlot] = nullptr;
        component._startSlot = -1;
    }
}

void World::QueueStart(Component& component) {
    if (component._started || component._startSlot >= 0) return;
    component._startSlot = int(_starts.size());
    _starts.push_back(&component);
}

void World::RunStarts() {
    // Start may enable more components; they start in this same pass.
    for (std::size_t i = 0; i < _starts.size(); ++i) {
        Component* component = _starts[i];
        if (!component) continue;
        _starts[i] = nullptr;
        component->_startSlot = -1;
        // Marked before the call, so a Start that throws is not tried again and the component
        // still gets its updates.
        component->_started = true;
        try {
            component->Start();
        } catch (const std::exception& failure) {
            Log::Error("{} failed to start: {}", component->GetNode().Path(), failure.what());
        }
    }
    _starts.clear();
}

void World::RunList(List list) {
    const unsigned char skip = 1 << list;
    auto& components = _lists[list];
    // Components enlisted during the pass wait for the next one. Access is by index because
    // enlisting may reallocate the vector.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component || !component->_started) continue;
        try {
            switch (list) {
                case Updates:
                    component->Update();
                    break;
                case Steps:
                    component->FixedUpdate();
                    break;
                case Lates:
                    component->LateUpdate();
                    break;
            }
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", component->GetNode().Path(), failure.what());
        }
        // The base callback marks itself as not overridden: such a component leaves the list for good.
        if (components[i] == component && component->_skip & skip) {
            components[i] = nullptr;
            component->_slots[list] = -1;
            _listHoles[list] = true;
        }
    }
    CompactList(list);
}

void World::CompactList(List list) {
    if (!_listHoles[list]) return;
    auto& components = _lists[list];
    std::size_t kept = 0;
    // Order survives compaction: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1.
    for (Component* component : components) {
        if (!component) continue;
        component->_slots[list] = int(kept);
        components[kept++] = component;
    }
    components.resize(kept);
    _listHoles[list] = false;
}

void World::Bury(std::unique_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
}

void World::RunStep() {
    _time.InStep = true;
    _time.DeltaTime = _time.FixedDeltaTime;
    Hooks(Phase::BeforeStep).Run();
    RunStarts();
    RunList(Steps);
    Hooks(Phase::Step).Run();
    Hooks(Phase::Physics).Run();
    _scheduler->RunStepWaits();
    Hooks(Phase::AfterStep).Run();
    _scheduler->RunEndOfStepWaits();
    _time.FixedSeconds += _time.FixedDeltaTime;
    ++_time.StepCount;
    _time.InStep = false;
}

void World::RunFrame(double realSeconds) {
    current = this;
    const float real = float(std::clamp(realSeconds, 0.0, double(_time.MaxFrameSeconds)));
    const float scaled = real * std::max(_time.TimeScale, 0.0f);
    ++_time.FrameCount;
    _time.UnscaledDeltaTime = real;
    _time.UnscaledSeconds += real;

    Hooks(Phase::Input).Run();

    // Steps cover scaled time in slices of FixedDeltaTime; with either at 0 none runs.
    if (_time.FixedDeltaTime > 0 && scaled > 0) {
        _stepDebt += scaled;
        int steps = 0;
        // At 0.02 a step, a debt of 0.05 runs two steps and leaves 0.01, a blend of 0.5. After a
        // stall of 1/3 s, eight steps cover 0.16 and the remaining 0.173 is cut to 0.02, so the
        // lost time is never made up.
        while (_stepDebt >= _time.FixedDeltaTime && steps < _time.MaxStepsPerFrame) {
            _stepDebt -= _time.FixedDeltaTime;
            RunStep();
            ++steps;
        }
        if (steps == _time.MaxStepsPerFrame) _stepDebt = std::min(_stepDebt, double(_time.FixedDeltaTime));
        _time.StepBlend = float(std::clamp(_stepDebt / _time.FixedDeltaTime, 0.0, 1.0));
    }

    // Set after the steps, since RunStep overwrites DeltaTime with the step length.
    _time.DeltaTime = scaled;
    _time.Seconds += scaled;
    RunStarts();
    RunList(Updates);
    Hooks(Phase::Frame).Run();
    _scheduler->RunFrameWaits();
    _tweens->Update(_time);
    RunList(Lates);
    Hooks(Phase::Late).Run();
    Hooks(Phase::Cameras).Run();
    Hooks(Phase::Layout).Run();
    Hooks(Phase::Draw).Run();

    _scheduler->DestroyDoomed();
    // Destroying an object may bury more. Moving the list out lets those land in an empty vector,
    // and the loop goes on until none are left.
    while (!_graveyard.empty()) {
        auto buried = std::move(_graveyard);
        _graveyard.clear();
    }
}

}  // namespace engine
