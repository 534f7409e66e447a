/*
 * Adds each frame's time to a total counter and a session counter, stores both, and reports each
 * minute mark as it is passed. Pending marks wait in two queues with the earliest in front.
 * Initialize must run before the first LateTick, since it loads the stored total and fills the
 * queues. Each tick updates the time first, because the reports compare against the new minutes
 * and build overflow marks from the stored values.
 */
#include "common/platform/analytics/AnalyticsPlaytimeService.h"

#include <cmath>

#include "common/platform/analytics/AnalyticsConstants.h"
#include "common/platform/analytics/CustomAnalyticsService.h"

namespace common {

AnalyticsPlaytimeService::AnalyticsPlaytimeService(ITimeService& time, PreferencesService& preferences)
    : _time(&time), _preferences(&preferences.Store()) {}

void AnalyticsPlaytimeService::Initialize() {
    for (std::string_view key : {AnalyticsConstants::PlaytimeKey, AnalyticsConstants::SessionKey})
        if (!_preferences->HasKey(key)) _preferences->SetFloat(key, 0);

    _sessionTimeKeys.assign(AnalyticsConstants::MinutesTimeKeys.begin(), AnalyticsConstants::MinutesTimeKeys.end());
    _passedPlaytimeMinutes = _preferences->GetFloat(AnalyticsConstants::PlaytimeKey);
    _playTimeKeys.clear();
    // Marks below the stored total belong to earlier play and are left out. A total of 12 minutes
    // leaves 15, 20, 30 and so on; a total of 130 leaves none, so one overflow mark is added.
    for (float mark : AnalyticsConstants::MinutesTimeKeys)
        if (mark >= _passedPlaytimeMinutes) _playTimeKeys.push_back(mark);
    if (_playTimeKeys.empty()) _playTimeKeys.push_back(GetNextOverflowTimeKey());
}

void AnalyticsPlaytimeService::LateTick() {
    UpdateTime();
    SendSessionAnalytics();
    SendPlaytimeAnalytics();
}

// For a total of 130 minutes: 130 / 20 = 6.5, rounded up to 7, gives 140.
float AnalyticsPlaytimeService::GetNextOverflowTimeKey() const {
    const float total = _preferences->GetFloat(AnalyticsConstants::PlaytimeKey);
    const float step = AnalyticsConstants::AdditionalMinuteTimeKeyOnOverflow;
    return std::ceil(total / step) * step;
}

void AnalyticsPlaytimeService::UpdateTime() {
    // A frame at 60 per second adds about 0.00028 minutes. Above 8192 minutes neighbouring floats
    // lie about 0.00098 apart, so a float sum would round that share away; the conversion to float
    // is therefore made only for storage.
    const double minutes = double(_time->DeltaTime()) / 60.0;
    _passedPlaytimeMinutes += minutes;
    _passedSessionMinutes += minutes;
    _preferences->SetFloat(AnalyticsConstants::PlaytimeKey, float(_passedPlaytimeMinutes));
    _preferences->SetFloat(AnalyticsConstants::SessionKey, float(_passedSessionMinutes));
}

void AnalyticsPlaytimeService::SendSessionAnalytics() {
    // An empty queue is refilled and the check ends for this frame. If 120 was the last mark and
    // the counter now reads 120.01, the next mark is 140.01.
    if (IsSessionOverflowTimeKeys()) {
        _sessionTimeKeys.push_back(_preferences->GetFloat(AnalyticsConstants::SessionKey) +
                                   AnalyticsConstants::AdditionalMinuteTimeKeyOnOverflow);
        return;
    }
    if (_sessionTimeKeys.front() <= _passedSessionMinutes) {
        // Sends the mark itself, not the exact time, so reports carry round values such as 5.
        // After a long frame that passes 1 and 2 together, 2 goes out on the next frame.
        CustomAnalyticsService::SendSessionAnalytics(_sessionTimeKeys.front());
        _sessionTimeKeys.pop_front();
    }
}

// Works like the session report, but on the total that carries over between runs.
void AnalyticsPlaytimeService::SendPlaytimeAnalytics() {
    if (IsPlaytimeOverflowTimeKeys()) {
        _playTimeKeys.push_back(_preferences->GetFloat(AnalyticsConstants::PlaytimeKey) +
                                AnalyticsConstants::AdditionalMinuteTimeKeyOnOverflow);
        return;
    }
    if (_playTimeKeys.front() <= _passedPlaytimeMinutes) {
        CustomAnalyticsService::SendPlaytimeAnalytics(_playTimeKeys.front());
        _playTimeKeys.pop_front();
    }
}

}  // namespace common
