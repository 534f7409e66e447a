/*
 * Parses the category's authored price text into an arbitrary-precision integer on request.
 */
#include "common/data/configs/TuningConfig.h"

#include "common/data/configs/BigIntegerText.h"

namespace common {

boost::multiprecision::cpp_int TuningConfig::Price() const {
    return BigIntegerText::ParseDecimal(_price);
}

}  // namespace common
