/*
 * Compares the running version with the remote one and, when it is older and the update is flagged
 * as forced, opens the update window. Versions are split at the dots and compared number by
 * number; malformed text surfaces as an exception, which the check turns into a warning and no
 * update. The remote values must have been read before the check, since without them it ends at
 * once. The window is handed a callback into this service, which must therefore outlive it.
 */
#include "common/platform/remote/UpdateOfferService.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/platform/settings/SettingsConstants.h"
#include "engine/core/Log.h"
#include "engine/device/Platform.h"
#include "engine/inject/SignalBus.h"

namespace common {
namespace {

// Gives at least one part: an empty text yields one empty part, and "1..2" yields "1", "" and "2".
// The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::int32_t ParsePart(std::string_view part) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!part.empty() && blank(part.front())) part.remove_prefix(1);
    while (!part.empty() && blank(part.back())) part.remove_suffix(1);
    bool negative = false;
    if (!part.empty() && (part.front() == '+' || part.front() == '-')) {
        negative = part.front() == '-';
        part.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Refuses a second sign, which from_chars would accept as its own minus: "--5" arrives here as
    // "-5". An empty part fails this test too.
    const bool digitFirst = !part.empty() && std::isdigit(static_cast<unsigned char>(part.front()));
    if (!digitFirst || error == std::errc::invalid_argument || end != part.data() + part.size())
        throw std::invalid_argument("Invalid version format: \"" + std::string(part) + "\" is not a whole number");
    if (negative) value = -value;
    // Too many digits even for 64 bits leave `value` at 0, so the error code is tested beside the
    // range. The wider type also lets 2147483648 be negated before the check, which makes
    // -2147483648 valid.
    if (error == std::errc::result_out_of_range || value < INT32_MIN || value > INT32_MAX)
        throw std::out_of_range("Invalid version format: \"" + std::string(part) + "\" is out of range");
    return std::int32_t(value);
}

}  // namespace

UpdateOfferService::UpdateOfferService(RemoteConfigService& remoteConfig, IWindowService& windowService,
                                       IMainUIController& mainUIController, engine::SignalBus& signalBus,
                                       engine::Platform& platform)
    : _remoteConfig(&remoteConfig),
      _windowService(&windowService),
      _mainUIController(&mainUIController),
      _signalBus(&signalBus),
      _platform(&platform) {}

void UpdateOfferService::CheckForRequiredUpdate() {
    const std::optional<RemoteConfig>& config = _remoteConfig->Config();
    if (!_platform->InternetReachable() || !config) {
        _isUpdateRequired = false;
        return;
    }
    if (!config->IsHardUpdateAndroid) return;
    try {
        // A version key the remote side does not define is an empty text, which cannot be compared
        // and so ends in the warning below.
        if (!VersionIsMinorThan(_platform->Version, config->ActualVersionAndroid)) return;
    } catch (const std::exception& failure) {
        engine::Log::Warning("Update check: cannot compare version {} with the remote {}: {}", _platform->Version,
                             config->ActualVersionAndroid, failure.what());
        return;
    }
    _isUpdateRequired = true;
    OpenOfferWindow();
}

bool UpdateOfferService::VersionIsMinorThan(std::string_view version, std::string_view versionToCompare) {
    const std::vector<std::string_view> parts = SplitAtDots(version);
    const std::vector<std::string_view> others = SplitAtDots(versionToCompare);
    if (parts.size() != others.size()) throw std::invalid_argument("Invalid version format");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::int32_t mine = ParsePart(parts[i]);
        const std::int32_t other = ParsePart(others[i]);
        // The first differing part decides and later ones are not parsed: 1.9.0 against 1.10.0
        // stops at 9 < 10 and is older. Equal versions get to the last part and give false.
        if (mine != other || i + 1 == parts.size()) return mine < other;
    }
    return false;
}

void UpdateOfferService::OpenOfferWindow() {
    _mainUIController->SetAsTopCanvas();
    _windowService->Open(WindowType::UpdateOffer, [this] { FollowUpdateLink(); });
    _signalBus->Fire(_updateRequiredSignal);
}

void UpdateOfferService::FollowUpdateLink() {
    _platform->OpenUrl(std::string(SettingsConstants::GooglePlayLink));
    _windowService->Close(WindowType::UpdateOffer);
    _platform->Quit();
}

}  // namespace common
