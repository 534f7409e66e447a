// Decides at the start of the game loop whether the player must update, and then shows the update window.
#pragma once

#include <string_view>

#include "common/platform/IMainUIController.h"
#include "common/platform/IWindowService.h"
#include "common/platform/remote/RemoteConfigService.h"
#include "common/platform/remote/UpdateRequiredSignal.h"
#include "engine/inject/Deps.h"

namespace engine {
class Platform;
class SignalBus;
}  // namespace engine

namespace common {

/// Only the Android pair of the remote values decides. While the offer shows the game stays on the boot scene; its
/// only way on is the download button, which opens the store page and quits.
class UpdateOfferService final {
public:
    using Inject =
        engine::Deps<RemoteConfigService&, IWindowService&, IMainUIController&, engine::SignalBus&, engine::Platform&>;

    UpdateOfferService(RemoteConfigService& remoteConfig, IWindowService& windowService,
                       IMainUIController& mainUIController, engine::SignalBus& signalBus, engine::Platform& platform);

    /// Offline or without remote values: no update. With the flag set and the running version older than the remote
    /// one: IsUpdateRequired, and the offer opens. A version that cannot be compared means no update (a warning).
    void CheckForRequiredUpdate();
    bool IsUpdateRequired() const { return _isUpdateRequired; }

    /// True when `version` is older than `versionToCompare`, part by part from the left. Throws
    /// std::invalid_argument "Invalid version format" when they have different numbers of parts, and for a part that
    /// is not a whole number (blanks around it and a sign are allowed); std::out_of_range past 32 bits.
    static bool VersionIsMinorThan(std::string_view version, std::string_view versionToCompare);

    /// The window canvas goes on top, the UpdateOffer window opens with FollowUpdateLink, UpdateRequiredSignal fires.
    void OpenOfferWindow();
    /// Opens the store page, closes the window and quits.
    void FollowUpdateLink();

private:
    UpdateRequiredSignal _updateRequiredSignal;
    RemoteConfigService* _remoteConfig;
    IWindowService* _windowService;
    IMainUIController* _mainUIController;
    engine::SignalBus* _signalBus;
    engine::Platform* _platform;
    bool _isUpdateRequired = false;
};

}  // namespace common
