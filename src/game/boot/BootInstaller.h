// The Boot scene's installer: its container holds only the logo component, which starts the application.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/inject/Installer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game::boot {

class BootLogoAnimator;

/// On the Boot scene's SceneContext node. The scene's container is a child of the application's, so the logo
/// component is injected with the root machine, the main HUD's controller and the signal bus from there.
class BootInstaller final : public engine::Component, public engine::Installer {
public:
    /// Binds the scene's logo component as a single instance of the scene's container, and injects it.
    void InstallBindings(engine::Container& container) override;

private:
    engine::Handle<BootLogoAnimator> _animator;

    BOOST_DESCRIBE_CLASS(BootInstaller, (engine::Component), (), (), (_animator))
};

}  // namespace game::boot
