// The state machine that drives every flow of the game: the start-up and each mode scene.
#pragma once

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "common/framework/states/BaseState.h"
#include "common/framework/states/IStateFactory.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/inject/TypeName.h"

namespace common {

/// Keeps one state per type; states belong to the container that made them. Entering awaits the old state's exit,
/// makes the new state active and awaits its enter, so a state is already active while its own enter runs, and an
/// enter may enter another state of the same machine. Nothing guards against overlapping enters.
class BaseStateMachine : public engine::IInitializable, public engine::IDisposable {
public:
    void Initialize() final { InitializeInternal(); }
    /// Disposes the active state, if there is one; the others are left to their container.
    void Dispose() final {
        if (_activeState) _activeState->Dispose();
    }

    template <typename TState>
    engine::Task<> Enter(engine::CancellationToken token = {}) {
        TState* state = co_await ChangeState<TState>(token);
        co_await state->Enter(token);
    }

    template <typename TState, typename TPayload>
    engine::Task<> Enter(TPayload payload, engine::CancellationToken token = {}) {
        TState* state = co_await ChangeState<TState>(token);
        co_await state->Enter(std::move(payload), token);
    }

    /// Stores the state under TState, the type named at the call.
    template <typename TState>
    void RegisterState(TState& state) {
        const std::type_index key = typeid(TState);
        if (_states.contains(key))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::string(engine::TypeName<TState>()));
        _states.emplace(key, &state);
    }

    IExitableState* ActiveState() const { return _activeState; }

protected:
    virtual void InitializeInternal() {}

private:
    template <typename TState>
    engine::Task<TState*> ChangeState(engine::CancellationToken token) {
        if (_activeState) co_await _activeState->Exit(token);
        TState* state = &GetState<TState>();
        _activeState = state;
        co_return state;
    }

    template <typename TState>
    TState& GetState() {
        auto found = _states.find(typeid(TState));
        if (found == _states.end())
            throw std::out_of_range("The given key '" + std::string(engine::TypeName<TState>()) +
                                    "' was not present in the dictionary.");
        return dynamic_cast<TState&>(*found->second);
    }

    std::unordered_map<std::type_index, IExitableState*> _states;
    IExitableState* _activeState = nullptr;
};

}  // namespace common
