// Number text for JSON: the shortest decimal that reads back as the very same float or double.
#pragma once

#include <string>

namespace engine {

/// 0.65f -> "0.65", 1.0f -> "1.0", -0.0f -> "-0.0", 1e-7f -> "1e-7", 3.4028235e38f -> "3.4028235e38".
/// A whole number keeps ".0" so that it reads back as a float. The text also survives a reader that goes through
/// double first, as JSON parsers do: for the rare float whose shortest text does not, a digit more is written.
/// Only finite values have a text; NaN and infinities give an empty string.
std::string FloatText(float value);

/// The same at double precision.
std::string DoubleText(double value);

}  // namespace engine
