// The local stand-in for the store's rating prompt: the game's own dialog, shown by simple rules kept across runs.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/platform/prefs/PreferencesService.h"
#include "common/platform/rating/IRatingPrompt.h"
#include "common/platform/rating/RatingDialog.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace engine {
class Platform;
class Preferences;
}  // namespace engine

namespace common {

/// Shows at most once a run, once MinLaunches runs have started or MinCustomEvents custom events were counted since
/// it last asked. Rated (which opens the store page) and Never end it for good; Not now starts both counts again.
/// The counts live in the preferences store under the keys below.
class LocalRatingPrompt final : public IRatingPrompt, public engine::IInitializable {
public:
    using Inject = engine::Deps<PreferencesService&, engine::Platform&>;
    using Interfaces = engine::Implements<IRatingPrompt>;

    static constexpr std::int64_t MinLaunches = 3;
    static constexpr std::int64_t MinCustomEvents = 1;
    static constexpr std::string_view LaunchesKey = "rate_me | launches";
    static constexpr std::string_view CustomEventsKey = "rate_me | custom_events";
    /// 1 once the player rated or said never.
    static constexpr std::string_view FinishedKey = "rate_me | finished";

    LocalRatingPrompt(PreferencesService& preferences, engine::Platform& platform);

    /// Counts this run's launch.
    void Initialize() override;
    void TryShow(AnswerCallback onAnswer) override;
    void IncreaseCustomEventCount() override;

    RatingDialog& Dialog() { return _dialog; }

private:
    bool MayShow() const;
    void Record(RateMeOutcome outcome);

    engine::Preferences* _preferences;
    engine::Platform* _platform;
    RatingDialog _dialog;
    bool _shownThisRun = false;
};

}  // namespace common
