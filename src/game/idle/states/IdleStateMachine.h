// The Idle scene's state machine: boot, set-up and the endless loop, one after another.
#pragma once

#include <string_view>

#include "common/framework/states/BaseStateMachine.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/scene/Handle.h"

namespace common {
class ILoadingCurtain;
class IStateFactory;
}  // namespace common

namespace game::idle {

class IdleLoadFailedView;

/// The first service of the scene's container, so it starts before every other service with an initialise hook. It
/// makes the three states and enters the boot state without waiting for it; nothing leaves the loop. A failure
/// anywhere on the way into the loop takes the curtain down and puts the scene's notice up in its place, and goes to
/// the log. Entries that are under way when the scene goes stop with it.
class IdleStateMachine final : public common::BaseStateMachine {
public:
    using Inject = engine::Deps<common::IStateFactory&, common::ILoadingCurtain&, engine::Handle<IdleLoadFailedView>>;

    IdleStateMachine(common::IStateFactory& stateFactory, common::ILoadingCurtain& curtain,
                     engine::Handle<IdleLoadFailedView> loadFailedView);

    /// The text the log and the notice give.
    static std::string LoadFailureText(std::string_view reason);

protected:
    /// Registers the boot, set-up and loop states, in this order, and enters the boot state.
    void InitializeInternal() override;

private:
    engine::Task<> Boot();
    void ReportLoadFailure(std::string_view reason);

    common::IStateFactory* _stateFactory;
    common::ILoadingCurtain* _curtain;
    engine::Handle<IdleLoadFailedView> _loadFailedView;  // May be empty: then only the log says so.
    engine::Lifetime _life;                              // Owns the boot; ends first when the machine goes.
};

}  // namespace game::idle
