// Installs the signal bus into the application container and declares the application-wide signals.
#pragma once

#include "engine/inject/Installer.h"

namespace root {

/// Runs before RootInstaller, so that every service finds the bus and its signals declared.
class SignalsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace root
