// Owns the player's settings: loads and saves them, applies them to the sound, the speed unit and vibration, and
// drives the settings panel with its web links.
#pragma once

#include <optional>
#include <string_view>

#include "common/platform/IMainUIController.h"
#include "common/platform/analytics/AnalyticsEnums.h"
#include "common/platform/settings/ChangedSpeedUnitSignal.h"
#include "common/platform/settings/ISoundService.h"
#include "common/platform/settings/ISpeedUnitSwitch.h"
#include "common/platform/settings/SettingsData.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace engine {
class Platform;
class SignalBus;
}  // namespace engine

namespace common {

class ISaver;
class SettingsView;

/// Lives for the whole run. Until LoadSettings has applied the record, vibration is on, the unit is km/h and the
/// volume groups keep the middleware's own levels. The record changes only through the four setters and is written
/// by SaveSettings (on focus loss, on quit, at dispose), never by the setters; nothing is written before the stored
/// record has been read, so a quit during start-up cannot replace it with defaults.
class SettingsService final : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Deps<IMainUIController&, ISaver&, engine::SignalBus&, ISoundService&, ISpeedUnitSwitch&,
                                engine::Platform&>;

    /// Seconds of game time to wait for the sound banks before asking for the volume groups anyway.
    static constexpr float SoundBanksTimeout = 20.0f;
    static constexpr float SoundBanksPollSeconds = 0.1f;

    SettingsService(IMainUIController& uiController, ISaver& saver, engine::SignalBus& signalBus, ISoundService& sound,
                    ISpeedUnitSwitch& speedUnit, engine::Platform& platform);

    /// Keeps the screen awake, takes the HUD's settings panel and binds its controls; hides the debug toggle.
    void Initialize() override;
    /// Reads "Settings" (defaults when there is none; volumes clamped to 0..1), waits for the sound banks, gets the
    /// two volume groups and applies everything. Without the volume groups (a warning) the rest still applies.
    /// Never fails its caller. No signal fires and nothing is saved.
    engine::Task<> LoadSettings();
    /// Starts writing the record under "Settings" and does not wait; does nothing before it has been read.
    void SaveSettings();
    /// Unbinds the controls, then SaveSettings. Once.
    void Dispose() override;

    void EnableVibro(bool enabled);
    /// Also tells the speed-unit switch and fires ChangedSpeedUnitSignal.
    void EnableSpeedIntoKMPH(bool enabled);
    /// 0 to 1; the value is clamped.
    void UpdateSoundVolume(float volume);
    void UpdateMusicVolume(float volume);

    void OpenSettings();
    void CloseSettings();

    /// Each opens its page in the browser, then reports the follow.
    void OpenYouTubeLink();
    void OpenFacebookLink();
    void OpenDiscordLink();
    void OpenWebSiteLink();
    void OpenLinkedInLink();
    /// The game's store page.
    void OpenRateUsLink();

    const SettingsData& Settings() const { return _settings; }
    /// The stored record has been read (or defaulted).
    bool Loaded() const { return _loaded; }

private:
    engine::Task<> WaitForSoundBanks();
    void ProcessSettingsLoad();
    void ProcessView();
    void OpenLink(std::string_view link, SettingsFollowLinks follow);
    void BindView();

    IMainUIController* _uiController;
    ISaver* _saver;
    engine::SignalBus* _signalBus;
    SettingsView* _view = nullptr;  // The HUD's; lives as long as the HUD, which outlives this service's use of it.
    ChangedSpeedUnitSignal _signal;
    SettingsData _settings;
    std::optional<VCA> _musicVCA;  // Empty until got; stays empty when getting it failed.
    std::optional<VCA> _soundVCA;
    ISoundService* _sound;
    ISpeedUnitSwitch* _speedUnit;
    engine::Platform* _platform;
    engine::CompositeSubscription _bindings;
    bool _loaded = false;
    bool _disposed = false;
};

}  // namespace common
