/*
 * Puts the signal bus into the container and declares twelve signal types on it, split by what
 * happens when a fire finds no subscriber. Nine keep the bus's default handling and three are
 * declared to allow it. No handler is attached here: this code only settles which signals exist
 * and how strict each one is.
 */
#include "root/SignalsInstaller.h"

#include "common/platform/remote/UpdateRequiredSignal.h"
#include "common/platform/settings/ChangedSpeedUnitSignal.h"
#include "engine/inject/SignalBus.h"
#include "game/shared/signals/BoxClosedSignal.h"
#include "game/shared/signals/BoxOpenedSignal.h"
#include "game/shared/signals/DetailUnlockedSignal.h"
#include "game/shared/signals/IdleTuningOpenedSignal.h"
#include "game/shared/signals/IdleTuningPreviewSignal.h"
#include "game/shared/signals/RaceEndSignal.h"
#include "game/shared/signals/ResourcesChangedSignal.h"
#include "game/shared/signals/ShopOpenedSignal.h"
#include "game/shared/signals/TrafficPreviewSignal.h"
#include "game/shared/signals/TuningUnlockedSignal.h"

namespace root {

void SignalsInstaller::InstallBindings(engine::Container& container) {
    // Has to come first, since it returns the bus that the declarations are made on.
    engine::SignalBus& bus = engine::SignalBus::Install(container);

    // A fire that reaches nobody is left to the bus's default handling.
    bus.DeclareSignal<game::shared::ResourcesChangedSignal>();
    bus.DeclareSignal<common::ChangedSpeedUnitSignal>();
    bus.DeclareSignal<game::shared::ShopOpenedSignal>();
    bus.DeclareSignal<game::shared::BoxClosedSignal>();
    bus.DeclareSignal<game::shared::BoxOpenedSignal>();
    bus.DeclareSignal<common::UpdateRequiredSignal>();
    bus.DeclareSignal<game::shared::DetailUnlockedSignal>();
    bus.DeclareSignal<game::shared::TuningUnlockedSignal>();
    // Last of the strict group. A new signal belongs here unless firing it with no listener is
    // normal, as it is for the three below.
    bus.DeclareSignal<game::shared::RaceEndSignal>();

    // Fired while no idle scene may be listening, so they go silently to nobody.
    bus.DeclareSignal<game::shared::IdleTuningPreviewSignal>(engine::NoSubscribers::Allow);
    bus.DeclareSignal<game::shared::TrafficPreviewSignal>(engine::NoSubscribers::Allow);
    bus.DeclareSignal<game::shared::IdleTuningOpenedSignal>(engine::NoSubscribers::Allow);
}

}  // namespace root
