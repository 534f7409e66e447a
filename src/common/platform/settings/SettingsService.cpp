/*
 * Keeps one settings record in step with the systems that act on it. Initialize binds the panel's
 * controls to the setters; LoadSettings then replaces the record with the stored one and pushes it
 * first to vibration, speed unit and sound, then to the controls. From there a control event goes
 * through its setter, which updates the record and the live system together but leaves the file
 * alone. The view, its controls and the volume groups may each be absent, and the rest carries on
 * without them.
 */
#include "common/platform/settings/SettingsService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "common/data/saving/ISaver.h"
#include "common/data/saving/SavedKeysData.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "common/platform/settings/SettingsConstants.h"
#include "common/platform/settings/SettingsView.h"
#include "common/platform/settings/VibroManager.h"
#include "common/platform/sound/SoundConstants.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/device/Platform.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace common {
namespace {

/// A volume out of 0..1 (hand-edited, or written by an older build) is clamped; one that is not a number is the
/// default.
float ClampVolume(float volume, float fallback) {
    // NaN is tested first because std::clamp would hand it back, both of its comparisons being
    // false. Otherwise 1.3 becomes 1 and -0.2 becomes 0.
    return std::isnan(volume) ? fallback : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

SettingsService::SettingsService(IMainUIController& uiController, ISaver& saver, engine::SignalBus& signalBus,
                                 ISoundService& sound, ISpeedUnitSwitch& speedUnit, engine::Platform& platform)
    : _uiController(&uiController),
      _saver(&saver),
      _signalBus(&signalBus),
      _sound(&sound),
      _speedUnit(&speedUnit),
      _platform(&platform) {}

void SettingsService::Initialize() {
    _platform->ScreenNeverSleeps = true;
    _view = _uiController->GetSettingsView();
    BindView();
}

void SettingsService::BindView() {
    // Without a panel nothing is bound, yet loading, applying and saving still work.
    if (!_view) return;
    // Binds a button to a member function, skipping a button the view does not have. The
    // subscriptions capture `this`, so they are kept in _bindings for Dispose to drop.
    auto click = [this](const engine::Handle<engine::Button>& button, void (SettingsService::*action)()) {
        if (button) _bindings.Add(button->Clicked().Subscribe([this, action] { (this->*action)(); }));
    };
    click(_view->OpenButton, &SettingsService::OpenSettings);
    click(_view->CloseButton, &SettingsService::CloseSettings);
    if (_view->Vibro) _bindings.Add(_view->Vibro->OnToggled.Subscribe([this](bool on) { EnableVibro(on); }));
    if (_view->SpeedUnit)
        _bindings.Add(_view->SpeedUnit->OnToggled.Subscribe([this](bool on) { EnableSpeedIntoKMPH(on); }));
    if (_view->Sound)
        _bindings.Add(_view->Sound->OnPercentUpdated.Subscribe([this](float value) { UpdateSoundVolume(value); }));
    if (_view->Music)
        _bindings.Add(_view->Music->OnPercentUpdated.Subscribe([this](float value) { UpdateMusicVolume(value); }));
    click(_view->RateUsButton, &SettingsService::OpenRateUsLink);
    click(_view->DiscordFollowButton, &SettingsService::OpenDiscordLink);
    click(_view->LinkedinFollowButton, &SettingsService::OpenLinkedInLink);
    click(_view->YoutubeFollowButton, &SettingsService::OpenYouTubeLink);
    click(_view->FacebookFollowButton, &SettingsService::OpenFacebookLink);
    click(_view->WebsiteFollowButton, &SettingsService::OpenWebSiteLink);
    if (_view->DebugEnableToggle) _view->DebugEnableToggle->GetNode().SetActive(false);
}

engine::Task<> SettingsService::LoadSettings() {
    std::optional<SettingsData> stored =
        co_await _saver->LoadData<SettingsData>(std::string(SavedKeysData::SettingsPath));
    const SettingsData defaults;
    _settings = stored.value_or(defaults);
    _settings.SoundVolume = ClampVolume(_settings.SoundVolume, defaults.SoundVolume);
    _settings.MusicVolume = ClampVolume(_settings.MusicVolume, defaults.MusicVolume);
    // Set before the wait for the banks, so a save during that wait already writes the stored
    // record. A volume changed meanwhile stays in the record and reaches its group in
    // ProcessSettingsLoad.
    _loaded = true;

    co_await WaitForSoundBanks();
    try {
        _soundVCA = _sound->GetVCA(SoundConstants::SoundVCAPath);
        _musicVCA = _sound->GetVCA(SoundConstants::MusicVCAPath);
    } catch (const std::exception& failure) {
        // Both are dropped even when only the second lookup threw, so the volume groups are held
        // together or not at all.
        _soundVCA.reset();
        _musicVCA.reset();
        engine::Log::Warning("Sound middleware: getting the volume groups failed: {}", failure.what());
    }
    ProcessSettingsLoad();
    ProcessView();
}

engine::Task<> SettingsService::WaitForSoundBanks() {
    float elapsed = 0;
    while (true) {
        const std::optional<int> banks = _sound->LoadedBankCount();
        // An unknown count is treated like zero. Testing before the first delay means that banks
        // already loaded cost no wait.
        if (banks && *banks > 0) co_return;
        co_await engine::Delay(SoundBanksPollSeconds);
        // Adds up the requested delays, not measured time: at 0.1 s a turn, the 20 s limit comes
        // after about 200 polls. Running out of time returns normally, and the caller goes on to
        // ask for the groups.
        elapsed += SoundBanksPollSeconds;
        if (elapsed >= SoundBanksTimeout) {
            engine::Log::Warning("Sound middleware: initialisation timed out after {} s", SoundBanksTimeout);
            co_return;
        }
    }
}

void SettingsService::ProcessSettingsLoad() {
    VibroManager::IsVibrationEnabled = _settings.IsVibrationEnabled;
    // Goes straight to the switch, because EnableSpeedIntoKMPH would also fire the change signal.
    _speedUnit->EnableIsKMPHEnabled(_settings.IsKMPHEnabled);
    if (_soundVCA) _sound->SetVolume(*_soundVCA, _settings.SoundVolume);
    if (_musicVCA) _sound->SetVolume(*_musicVCA, _settings.MusicVolume);
}

void SettingsService::ProcessView() {
    if (!_view) return;
    if (_view->Vibro) _view->Vibro->ApplyStateImmediately(_settings.IsVibrationEnabled);
    if (_view->SpeedUnit) _view->SpeedUnit->ApplyStateImmediately(_settings.IsKMPHEnabled);
    if (_view->Sound) _view->Sound->UpdateValue(_settings.SoundVolume);
    if (_view->Music) _view->Music->UpdateValue(_settings.MusicVolume);
    _view->HideSettingsPanel();
}

void SettingsService::SaveSettings() {
    if (!_loaded) return;
    // The save is given the world's life, not one of this service's own, since Dispose also comes
    // through here.
    _saver->SaveData(std::string(SavedKeysData::SettingsPath), _settings).Forget(engine::World::Current().Life());
}

void SettingsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Unbound before saving, so that no control event can change the record once its last write
    // has started.
    _bindings.Dispose();
    SaveSettings();
}

void SettingsService::EnableVibro(bool enabled) {
    _settings.IsVibrationEnabled = enabled;
    VibroManager::IsVibrationEnabled = enabled;
}

void SettingsService::EnableSpeedIntoKMPH(bool enabled) {
    _settings.IsKMPHEnabled = enabled;
    _speedUnit->EnableIsKMPHEnabled(enabled);
    // Fired last, because listeners redraw from the switch, which must already hold the new unit.
    _signalBus->Fire(_signal);
}

void SettingsService::UpdateSoundVolume(float volume) {
    // The current volume is the fallback here, so NaN changes nothing, whereas loading falls back
    // to the default. The record takes the new value even when there is no group to apply it to.
    _settings.SoundVolume = ClampVolume(volume, _settings.SoundVolume);
    if (_soundVCA) _sound->SetVolume(*_soundVCA, _settings.SoundVolume);
}

void SettingsService::UpdateMusicVolume(float volume) {
    _settings.MusicVolume = ClampVolume(volume, _settings.MusicVolume);
    if (_musicVCA) _sound->SetVolume(*_musicVCA, _settings.MusicVolume);
}

void SettingsService::OpenSettings() {
    // The controller is switched even when there is no view to show.
    _uiController->EnableSettingsUI(true);
    if (_view) _view->ShowSettingsPanel();
}

void SettingsService::CloseSettings() {
    _uiController->EnableSettingsUI(false);
    if (_view) _view->HideSettingsPanel();
}

void SettingsService::OpenYouTubeLink() {
    OpenLink(SettingsConstants::YouTubeLink, SettingsFollowLinks::YouTube);
}
void SettingsService::OpenFacebookLink() {
    OpenLink(SettingsConstants::FacebookLink, SettingsFollowLinks::Facebook);
}
void SettingsService::OpenDiscordLink() {
    OpenLink(SettingsConstants::DiscordLink, SettingsFollowLinks::Discord);
}
void SettingsService::OpenWebSiteLink() {
    OpenLink(SettingsConstants::WebSiteLink, SettingsFollowLinks::Website);
}
void SettingsService::OpenLinkedInLink() {
    OpenLink(SettingsConstants::LinkedInLink, SettingsFollowLinks::LinkedIn);
}
void SettingsService::OpenRateUsLink() {
    OpenLink(SettingsConstants::GooglePlayLink, SettingsFollowLinks::RateUs);
}

void SettingsService::OpenLink(std::string_view link, SettingsFollowLinks follow) {
    _platform->OpenUrl(std::string(link));
    // The follow is reported for the request itself; no result of opening the page is looked at
    // first.
    CustomAnalyticsService::SendFollowAnalytics(follow);
}

}  // namespace common
