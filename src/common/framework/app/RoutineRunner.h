// Runs step-wise routines for code that is not a scene component, on a persistent object.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/async/Task.h"
#include "engine/inject/Deps.h"
#include "engine/scene/Component.h"

namespace common {

/// A routine: work that the frame loop advances until it ends. Its identity is the object, so the same routine can
/// be stopped later.
struct Routine {
    std::function<engine::Task<>()> Body;
};

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual void RunRoutine(const std::shared_ptr<Routine>& routine) = 0;
    virtual void StopRunningRoutine(const std::shared_ptr<Routine>& routine) = 0;
};

/// A component of the persistent object "[Routine Runner]". Its routines belong to it and so survive scene changes.
class RoutineRunner final : public engine::Component, public IRoutineRunner {
public:
    using Interfaces = engine::Implements<IRoutineRunner>;

    /// Starts the routine and forgets it once it has finished.
    void RunRoutine(const std::shared_ptr<Routine>& routine) override;
    /// Stops a routine that is still running; otherwise nothing.
    void StopRunningRoutine(const std::shared_ptr<Routine>& routine) override;
    /// Stops every running routine.
    void Dispose();
    std::size_t Running() const { return _currentlyRunningRoutines.size(); }

protected:
    /// Routines run on the runner's object and stop with it.
    void OnDestroy() override { Dispose(); }

private:
    engine::Task<> WrapRoutine(std::shared_ptr<Routine> routine);

    std::map<Routine*, engine::Task<>> _currentlyRunningRoutines;
};

}  // namespace common
