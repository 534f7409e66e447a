// The small choices a tween is built with: how it loops, which clock drives it, how it turns, which axes it moves.
#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,      ///< Jumps back to its start values.
    Yoyo,         ///< Plays backwards, then forwards again; the ease runs backwards too.
    Incremental,  ///< Goes on from where it ended by the same change. A sequence or a rotation restarts instead.
};
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

/// Which time advances a tween.
enum class TweenClock {
    Scaled,    ///< Game time: stands still while `Time::TimeScale` is 0.
    Unscaled,  ///< Real time, for what must move while the game is paused.
    Manual,    ///< Only `TweenHandle::Update(seconds)` advances it.
};
BOOST_DESCRIBE_ENUM(TweenClock, Scaled, Unscaled, Manual)

/// How a rotation tween by Euler angles gets to its end angles.
enum class RotateMode {
    Shortest,  ///< Each angle turns the short way round, at most 180 degrees.
    Full,      ///< The angles are interpolated as given, so 0 to 720 turns twice.
};
BOOST_DESCRIBE_ENUM(RotateMode, Shortest, Full)

/// Components of a vector tween, to constrain it to some axes; the others keep whatever the target has.
enum Axes : unsigned {
    AxisX = 1,
    AxisY = 2,
    AxisZ = 4,
    AxisW = 8,
    AllAxes = 15,
};

}  // namespace engine
