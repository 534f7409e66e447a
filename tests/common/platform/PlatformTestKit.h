// What the platform tests share: a recorder of analytics events and small stand-ins for the HUD, the windows, the
// sound middleware, the speed-unit switch and the saver.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/data/saving/ISaver.h"
#include "common/platform/IMainUIController.h"
#include "common/platform/IWindowService.h"
#include "common/platform/analytics/CustomAnalyticsSender.h"
#include "common/platform/settings/ISoundService.h"
#include "common/platform/settings/ISpeedUnitSwitch.h"

namespace common::testing {

/// One event as the analytics service received it.
struct LoggedEvent {
    std::string Name;
    // Holds copies, so an event can be compared long after the report call has returned.
    std::vector<AnalyticsParameter> Parameters;
    // Equal means the same name and the same parameters in the same order, each with the same
    // value type.
    bool operator==(const LoggedEvent&) const = default;
};

// GoogleTest finds this function by the argument's namespace, so it must stay beside LoggedEvent.
// It marks text values, so that a failed comparison of the text 2 with the number 2 can be read
// from the message.
inline void PrintTo(const LoggedEvent& event, std::ostream* out) {
    *out << event.Name << "{";
    for (const AnalyticsParameter& parameter : event.Parameters) {
        *out << parameter.Name << ":";
        std::visit([&](const auto& value) { *out << value; }, parameter.Value);
        *out << (std::holds_alternative<std::string>(parameter.Value) ? "(text) " : " ");
    }
    *out << "}";
}

/// Receives every report while it lives.
class AnalyticsRecorder final : public IAnalyticsService {
public:
    // Takes the sender's single slot, and the destructor empties it without restoring an earlier
    // service. Keep only one recorder alive at a time.
    AnalyticsRecorder() { CustomAnalyticsSender::SetService(this); }
    ~AnalyticsRecorder() override { CustomAnalyticsSender::SetService(nullptr); }
    // The sender holds this object's address. A copy would not be registered, yet its destructor
    // would empty the slot.
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        // The name and the span are views of the caller's data, so both are copied here.
        Events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const LoggedEvent& event : Events) names.push_back(event.Name);
        return names;
    }

    std::vector<LoggedEvent> Events;
};

class FakeHud final : public IMainUIController {
public:
    SettingsView* GetSettingsView() override { return View; }
    void EnableSettingsUI(bool enable) override { SettingsUI.push_back(enable); }
    void SetAsTopCanvas() override { ++TopCanvasCalls; }
    void ShowADSView(bool show) override { AdsView.push_back(show); }

    // Set by a test that needs a view, and not owned; null until then.
    SettingsView* View = nullptr;
    // Each call is kept in order, so an empty list means that nothing was called, which differs
    // from a call with false.
    std::vector<bool> SettingsUI;
    std::vector<bool> AdsView;
    int TopCanvasCalls = 0;
};

/// Windows by kind; each open keeps the action its window's button would run.
class FakeWindows final : public IWindowService {
public:
    void Open(WindowType type, std::function<void()> action) override {
        Opened.push_back(type);
        Shown[type] = true;
        // Opening the same kind again replaces its action, so Press runs the latest one.
        Actions[type] = std::move(action);
    }
    // The action is kept, so a closed window can still be pressed. Pressing a kind that was not
    // opened throws from the map's lookup.
    void Close(WindowType type) override { Shown[type] = false; }
    /// Presses the window's one button.
    void Press(WindowType type) { Actions.at(type)(); }

    std::vector<WindowType> Opened;
    std::map<WindowType, bool> Shown;
    std::map<WindowType, std::function<void()>> Actions;
};

class FakeSound final : public ISoundService {
public:
    std::optional<int> LoadedBankCount() const override { return Banks; }
    VCA GetVCA(std::string_view path) const override {
        // Lets a test play the case of a missing group; the flag is on by default.
        if (!HasGroups) throw std::runtime_error("no such group");
        return VCA{std::string(path)};
    }
    void SetVolume(const VCA& group, float volume) override { Volumes[group.Path] = volume; }

    // An empty value passes on as no known bank count, which is not the same as a count of 0.
    std::optional<int> Banks = 1;
    bool HasGroups = true;
    std::map<std::string, float> Volumes;
};

class FakeSpeedUnit final : public ISpeedUnitSwitch {
public:
    void EnableIsKMPHEnabled(bool enabled) override { Calls.push_back(enabled); }
    std::vector<bool> Calls;
};

/// Keeps each key's text in memory; every operation completes at once.
class MemorySaver final : public ISaver {
public:
    // A key that was not saved completes normally without calling parse, so the caller learns of
    // it only by not being called. The parser gets the text first and the path second.
    engine::Task<> LoadText(std::string relativePath,
                            std::function<void(std::string_view, std::string_view)> parse) override {
        if (auto found = Files.find(relativePath); found != Files.end()) parse(found->second, relativePath);
        co_return;
    }
    engine::Task<> SaveText(std::string relativePath, std::string text) override {
        // Counts calls, not keys: saving the same path twice gives 2 here and a single entry in
        // the map, holding the later text.
        ++Saves;
        Files[relativePath] = std::move(text);
        co_return;
    }
    // Stores nothing, so a test cannot find the copy in the map.
    engine::Task<> KeepCopy(std::string, std::string, std::string) override { co_return; }

    std::map<std::string, std::string> Files;
    int Saves = 0;

protected:
    void ReportUnsaved(std::string_view, std::string_view) override {}
};

}  // namespace common::testing
