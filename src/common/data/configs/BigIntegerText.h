// Prices and amounts that content writes as decimal text, read into arbitrary-precision integers exactly.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <string_view>

namespace common {

struct BigIntegerText final {
    /// An optional '-' and one or more decimal digits, nothing else: "012" is twelve, never octal, and twenty digits
    /// read exactly. Anything else throws std::invalid_argument quoting the text.
    static boost::multiprecision::cpp_int ParseDecimal(std::string_view text);
};

}  // namespace common
