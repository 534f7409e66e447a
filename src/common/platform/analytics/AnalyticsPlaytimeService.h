// Reports how long the game has been played, in all runs and in this one, as each passes a minute mark.
#pragma once

#include <deque>

#include "common/framework/ticks/ITimeService.h"
#include "common/platform/prefs/PreferencesService.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {

/// Counts the time service's frame time, so paused time is not counted. The minutes are kept in double precision
/// (a float total stops growing by a frame's share after some days of play) and stored as floats, under
/// AnalyticsConstants::PlaytimeKey and SessionKey, every frame without asking the store to flush. At most one mark
/// of each counter is reported a frame; after the fixed list, the next mark is 20 minutes past the counter's value
/// on the frame after the last report.
class AnalyticsPlaytimeService final : public engine::IInitializable, public engine::ILateTickable {
public:
    using Inject = engine::Deps<ITimeService&, PreferencesService&>;

    AnalyticsPlaytimeService(ITimeService& time, PreferencesService& preferences);

    void Initialize() override;
    /// UpdateTime, then the session report, then the playtime report.
    void LateTick() override;

    /// The stored total rounded up to a multiple of 20 minutes.
    float GetNextOverflowTimeKey() const;

    bool IsSessionOverflowTimeKeys() const { return _sessionTimeKeys.empty(); }
    bool IsPlaytimeOverflowTimeKeys() const { return _playTimeKeys.empty(); }
    double PassedSessionMinutes() const { return _passedSessionMinutes; }
    double PassedPlaytimeMinutes() const { return _passedPlaytimeMinutes; }

private:
    void UpdateTime();
    void SendSessionAnalytics();
    void SendPlaytimeAnalytics();

    ITimeService* _time;
    engine::Preferences* _preferences;
    double _passedSessionMinutes = 0;
    double _passedPlaytimeMinutes = 0;
    std::deque<float> _sessionTimeKeys;  // Pending marks, minutes, first due first.
    std::deque<float> _playTimeKeys;
};

}  // namespace common
