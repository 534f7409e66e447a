#include "common/framework/app/RoutineRunner.h"

namespace common {

void RoutineRunner::RunRoutine(const std::shared_ptr<Routine>& routine) {
    if (!routine || !routine->Body) return;
    // Placed first, so that a routine finishing at once removes its own entry.
    auto [entry, added] = _currentlyRunningRoutines.try_emplace(routine.get());
    if (!added) entry->second = {};
    engine::Task<> task = WrapRoutine(routine);
    if (auto again = _currentlyRunningRoutines.find(routine.get()); again != _currentlyRunningRoutines.end())
        again->second = std::move(task);
}

engine::Task<> RoutineRunner::WrapRoutine(std::shared_ptr<Routine> routine) {
    co_await routine->Body();
    _currentlyRunningRoutines.erase(routine.get());
}

void RoutineRunner::StopRunningRoutine(const std::shared_ptr<Routine>& routine) {
    // Destroying the task stops it where it waits, without resuming it.
    if (routine) _currentlyRunningRoutines.erase(routine.get());
}

void RoutineRunner::Dispose() {
    _currentlyRunningRoutines.clear();
}

}  // namespace common
