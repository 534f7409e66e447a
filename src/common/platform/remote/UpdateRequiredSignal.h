// Fired right after the forced-update window opens, so that the boot scene hands its canvas to the HUD.
#pragma once

namespace common {

/// No payload. The update-offer service keeps one and fires it.
class UpdateRequiredSignal final {};

}  // namespace common
