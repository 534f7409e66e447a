// Conversions between road units (distances and speeds along the road) and kilometres, miles, km/h and mph.
#pragma once

namespace game::shared {

/// All in single precision; a multiplication comes before the division by 1000.
struct WorldUnitValidator final {
    /// km/h per road unit per second; also kilometres per 1000 road units.
    static constexpr float KM_UnitToRealWorldProportion = 1.717477f;
    /// mph per road unit per second; also miles per 1000 road units.
    static constexpr float Miles_UnitToRealWorldProportion = 1.067779f;

    static float ToKMPHSpeed(float speed) { return speed * KM_UnitToRealWorldProportion; }
    static float ToMPHSpeed(float speed) { return speed * Miles_UnitToRealWorldProportion; }
    static float ToUnitSpeedFromKM(float speed) { return speed / KM_UnitToRealWorldProportion; }
    static float ToUnitSpeedFromMPH(float speed) { return speed / Miles_UnitToRealWorldProportion; }
    static float ToKM(float units) { return units * KM_UnitToRealWorldProportion / 1000.0f; }
    static float ToMiles(float units) { return units * Miles_UnitToRealWorldProportion / 1000.0f; }
};

}  // namespace game::shared
