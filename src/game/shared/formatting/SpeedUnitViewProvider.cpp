/*
 * Number and unit text both read the shared flag when called, so after a unit change a caller must
 * fetch both again to keep them matching.
 */
#include "game/shared/formatting/SpeedUnitViewProvider.h"

#include "engine/core/Rounding.h"
#include "game/shared/formatting/WorldUnitValidator.h"

namespace game::shared {

std::string_view SpeedUnitViewProvider::GetSpeedUnitMeasurement() {
    return _isKMPHEnabled ? "km/h" : "mph";
}

std::int32_t SpeedUnitViewProvider::GetSpeedViewValue(float speed) {
    const float shown = _isKMPHEnabled ? WorldUnitValidator::ToKMPHSpeed(speed) : WorldUnitValidator::ToMPHSpeed(speed);
    return engine::RoundHalfToEvenInt(shown);
}

}  // namespace game::shared
