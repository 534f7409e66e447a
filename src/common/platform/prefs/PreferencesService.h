// Hands the device's preferences store to the services that keep small values in it (balances, marks, stages).
#pragma once

#include <cstdint>

namespace engine {
class Preferences;
}

namespace common {

/// Bound once in the application container over the store that the application opened; injected as
/// `PreferencesService&`. The store must outlive it. Main thread only.
class PreferencesService final {
public:
    explicit PreferencesService(engine::Preferences& store);
    PreferencesService(const PreferencesService&) = delete;
    PreferencesService& operator=(const PreferencesService&) = delete;

    engine::Preferences& Store() const { return *_store; }
    /// Different for every service made in this process, so that a cache kept per store can tell a new one.
    std::uint64_t Serial() const { return _serial; }

private:
    engine::Preferences* _store;
    std::uint64_t _serial;
};

}  // namespace common
