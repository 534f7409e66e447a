// The local stand-in's rewarded ad: a full-screen card that counts down and closes by itself.
#pragma once

#include <string>

#include "engine/async/Subject.h"
#include "engine/async/Task.h"

namespace common {

/// Counts real time, so it runs while the game is paused. Watched to the end it raises OnCompleted, then OnClosed;
/// closed early only OnClosed. A view shows IsOpen and CountdownText and forwards its close button to Close.
class RewardedAdCard final {
public:
    static constexpr double CountdownSeconds = 3.0;

    engine::Subject<> OnCompleted;
    engine::Subject<> OnClosed;

    /// Starts the countdown; does nothing while open.
    void Open();
    /// Closes it before the end; does nothing while closed.
    void Close();

    bool IsOpen() const { return _open; }
    /// Real seconds until it completes; 0 while closed.
    double SecondsLeft() const;
    /// The whole seconds left, rounded up: "3", "2", "1"; empty while closed.
    std::string CountdownText() const;

private:
    engine::Task<> Countdown();

    engine::Task<> _countdown;  // Destroying it stops the countdown without resuming it.
    double _openedAt = 0;       // Unscaled seconds of the world.
    bool _open = false;
};

}  // namespace common
