/*
 * Publishes the scene's existing logo component in the container, then hands it its three services
 * from that container, failing early when the handle is empty.
 */
#include "game/boot/BootInstaller.h"

#include <stdexcept>

#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Node.h"
#include "game/boot/BootLogoAnimator.h"
#include "game/boot/IRootStateMachine.h"
#include "game/shared/hud/MainUIController.h"

namespace game::boot {

void BootInstaller::InstallBindings(engine::Container& container) {
    if (!_animator) throw std::logic_error("BootInstaller on \"" + GetNode().Name() + "\" has no _animator");
    container.Bind<BootLogoAnimator>().ToSelf().FromInstance(*_animator);
    // Called directly, so the component is already subscribed to the bus when this method returns.
    _animator->Construct(container.Resolve<IRootStateMachine>(), container.Resolve<shared::MainUIController>(),
                         container.Resolve<engine::SignalBus>());
}

}  // namespace game::boot
