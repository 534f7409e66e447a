/*
 * Keeps the device's focus, pause and quit state and tells listeners when it changes. One list
 * holds the three kinds of listener: an entry has one callback filled in, and the lambdas given to
 * `Notify` skip entries where theirs is empty. State is stored before the listeners run, so one
 * that asks gets the new value.
 */
#include "engine/device/Platform.h"

#include "engine/core/Log.h"

namespace engine {

Platform& Platform::Of(World& world) {
    if (auto* platform = world.FindSystem<Platform>()) return *platform;
    return world.AddSystem<Platform>();
}

template <typename Call>
void Platform::Notify(Call call) {
    // A copy, so that listeners may come and go while they are called; removed ones are skipped.
    const std::vector<Entry> listeners = _listeners;
    for (const Entry& entry : listeners) {
        // Looked up again in the live list before each call, since an earlier listener may have
        // removed this one. A listener added meanwhile is first called at the next report.
        const bool present =
            std::any_of(_listeners.begin(), _listeners.end(), [&](const Entry& e) { return e.Id == entry.Id; });
        if (present) call(entry);
    }
}

void Platform::ReportFocus(bool hasFocus) {
    // Repeated reports are dropped, so listeners hear only changes.
    if (_focused == hasFocus) return;
    _focused = hasFocus;
    Notify([&](const Entry& e) {
        if (e.Focus) e.Focus(hasFocus);
    });
}

void Platform::ReportPause(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    Notify([&](const Entry& e) {
        if (e.Pause) e.Pause(paused);
    });
}

void Platform::ReportQuit() {
    // The flag is set before the listeners run and stays set, so a listener that calls `Quit` does
    // not start a second round.
    if (_quitting) return;
    _quitting = true;
    Notify([](const Entry& e) {
        if (e.Quit) e.Quit();
    });
}

int Platform::AddFocusListener(FocusListener listener) {
    // The three kinds share one id counter, so `RemoveListener` needs no kind.
    _listeners.push_back({_nextId, std::move(listener), nullptr, nullptr});
    return _nextId++;
}

int Platform::AddPauseListener(PauseListener listener) {
    _listeners.push_back({_nextId, nullptr, std::move(listener), nullptr});
    return _nextId++;
}

int Platform::AddQuitListener(QuitListener listener) {
    _listeners.push_back({_nextId, nullptr, nullptr, std::move(listener)});
    return _nextId++;
}

void Platform::RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.Id == id; });
}

void Platform::OpenUrl(const std::string& url) {
    if (UrlOpener)
        UrlOpener(url);
    else
        Log::Info("Link: {}", url);
}

void Platform::Vibrate() {
    if (Vibrator)
        Vibrator();
    else
        Log::Info("Vibration");
}

}  // namespace engine
