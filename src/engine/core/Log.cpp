/*
 * Passes each line to standard error, if echo is on, and then to the listeners in the order they
 * were added, all before Write returns. The listeners, echo switch and error count live in one
 * shared state.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct Entry {
    int Id;
    Log::Listener Callback;
};

struct State {
    std::vector<Entry> Listeners;
    int NextId = 1;
    bool Echo = true;
    int Errors = 0;
};

// Created on first use, so logging also works while other static objects are being constructed.
State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    State& state = Shared();
    if (level == LogLevel::Error) ++state.Errors;
    if (state.Echo) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // The length is passed along because a string_view need not end in a zero byte.
        std::fprintf(stderr, "%s%.*s\n", prefix, int(message.size()), message.data());
    }
    // A copy, so that a listener may add or remove listeners while being called.
    const std::vector<Entry> listeners = state.Listeners;
    // A listener removed during this line is skipped, and one added waits for the next line.
    for (const Entry& entry : listeners) {
        const bool stillThere = std::any_of(state.Listeners.begin(), state.Listeners.end(),
                                            [&](const Entry& e) { return e.Id == entry.Id; });
        if (stillThere) entry.Callback(level, message);
    }
}

int Log::AddListener(Listener listener) {
    State& state = Shared();
    state.Listeners.push_back({state.NextId, std::move(listener)});
    return state.NextId++;
}

void Log::RemoveListener(int id) {
    auto& listeners = Shared().Listeners;
    std::erase_if(listeners, [id](const Entry& e) { return e.Id == id; });
}

void Log::SetEchoToStandardError(bool echo) {
    Shared().Echo = echo;
}

int Log::ErrorCount() {
    return Shared().Errors;
}

}  // namespace engine
