/*
 * Turns the three authored base price texts into arbitrary-precision integers on demand. No parsed
 * copy is kept, so a malformed text throws when its price is read.
 */
#include "common/data/configs/PlayerStatsConfig.h"

#include "common/data/configs/BigIntegerText.h"

namespace common {

boost::multiprecision::cpp_int PlayerStatsConfig::BasePowerPrice() const {
    return BigIntegerText::ParseDecimal(_basePowerPrice);
}

boost::multiprecision::cpp_int PlayerStatsConfig::BaseIncomePrice() const {
    return BigIntegerText::ParseDecimal(_baseIncomePrice);
}

boost::multiprecision::cpp_int PlayerStatsConfig::BaseStaminaPrice() const {
    return BigIntegerText::ParseDecimal(_baseStaminaPrice);
}

}  // namespace common
