// The moments of a touch that the input service reports on its phase-change event.
#pragma once

#include <boost/describe/enum.hpp>

namespace common {

/// `holding` comes once per drag, on its first moved frame; `touchHold` on every moved frame.
enum class CustomTouchPhase { clickStart = 0, holding = 1, touchHold = 2, clickEnd = 3 };
BOOST_DESCRIBE_ENUM(CustomTouchPhase, clickStart, holding, touchHold, clickEnd)

}  // namespace common
