/*
 * Keeps launch and event counts in the preferences store and opens the dialog when either is high
 * enough. Initialize must run once per run, before TryShow, for the current launch to count. The
 * answer comes back through the dialog's callback, which updates the stored state before telling
 * the caller.
 */
#include "common/platform/rating/LocalRatingPrompt.h"

#include <string>

#include "common/platform/settings/SettingsConstants.h"
#include "engine/device/Platform.h"
#include "engine/device/Preferences.h"

namespace common {

LocalRatingPrompt::LocalRatingPrompt(PreferencesService& preferences, engine::Platform& platform)
    : _preferences(&preferences.Store()), _platform(&platform) {}

void LocalRatingPrompt::Initialize() {
    _preferences->SetInt(LaunchesKey, _preferences->GetInt(LaunchesKey) + 1);
}

void LocalRatingPrompt::TryShow(AnswerCallback onAnswer) {
    if (!MayShow()) return;
    // Held in memory only, so it blocks further prompts in this run but not in the next.
    _shownThisRun = true;
    _dialog.Open([this, onAnswer = std::move(onAnswer)](RateMeOutcome outcome) {
        Record(outcome);
        if (onAnswer) onAnswer(outcome, {});
    });
}

void LocalRatingPrompt::IncreaseCustomEventCount() {
    _preferences->SetInt(CustomEventsKey, _preferences->GetInt(CustomEventsKey) + 1);
}

bool LocalRatingPrompt::MayShow() const {
    if (_shownThisRun || _dialog.IsOpen() || _preferences->GetInt(FinishedKey) != 0) return false;
    // Either count is enough: one custom event allows the prompt on the very first launch, while
    // without events it takes the third.
    return _preferences->GetInt(LaunchesKey) >= MinLaunches || _preferences->GetInt(CustomEventsKey) >= MinCustomEvents;
}

void LocalRatingPrompt::Record(RateMeOutcome outcome) {
    if (outcome == RateMeOutcome::NotNow) {
        // With both counts at 0, the prompt returns on the third launch from now, or in a later
        // run as soon as one custom event is counted.
        _preferences->SetInt(LaunchesKey, 0);
        _preferences->SetInt(CustomEventsKey, 0);
        return;
    }
    // Reached by every outcome except NotNow, and written before the store page is opened.
    _preferences->SetInt(FinishedKey, 1);
    if (outcome == RateMeOutcome::Rated) _platform->OpenUrl(std::string(SettingsConstants::GooglePlayLink));
}

}  // namespace common
