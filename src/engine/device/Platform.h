// What the game may ask of the device it runs on: its life events, links, vibration, reachability and quitting.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// A world system. The window (or the headless test driver) reports focus, pause and quit here and carries out
/// what the game asks; the game subscribes to the events. Listeners may be added or removed while they are called.
class Platform final : public WorldSystem {
public:
    using FocusListener = std::function<void(bool hasFocus)>;
    using PauseListener = std::function<void(bool paused)>;
    using QuitListener = std::function<void()>;

    static Platform& Of(World& world);

    // Reported by the device.
    void ReportFocus(bool hasFocus);
    void ReportPause(bool paused);
    /// Runs the quit listeners once; the loop then stops.
    void ReportQuit();

    bool HasFocus() const { return _focused; }
    bool Paused() const { return _paused; }
    bool Quitting() const { return _quitting; }

    int AddFocusListener(FocusListener listener);
    int AddPauseListener(PauseListener listener);
    int AddQuitListener(QuitListener listener);
    void RemoveListener(int id);

    // Asked by the game.
    /// Ends the run at the end of this frame, after the quit listeners.
    void Quit() { ReportQuit(); }
    void OpenUrl(const std::string& url);
    void Vibrate();
    bool InternetReachable() const { return _online; }
    void SetInternetReachable(bool online) { _online = online; }
    /// Frames a second the loop aims at; 0 or less runs as fast as it can.
    int TargetFrameRate = 60;
    bool ScreenNeverSleeps = false;
    /// Where the game keeps its saves and preferences.
    std::filesystem::path DataPath;
    std::string Version = "1.0.0";

    /// The wall clock in UTC; replaceable so that a replay sees the same dates.
    std::chrono::system_clock::time_point UtcNow() const { return Clock ? Clock() : std::chrono::system_clock::now(); }
    std::function<std::chrono::system_clock::time_point()> Clock;

    // Set by the device layer.
    std::function<void(const std::string&)> UrlOpener;
    std::function<void()> Vibrator;

private:
    struct Entry {
        int Id;
        FocusListener Focus;
        PauseListener Pause;
        QuitListener Quit;
    };
    template <typename Call>
    void Notify(Call call);

    std::vector<Entry> _listeners;
    int _nextId = 1;
    bool _focused = true;
    bool _paused = false;
    bool _quitting = false;
    bool _online = true;
};

}  // namespace engine
