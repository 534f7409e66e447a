// The keys of the save files: a key names the file "<data folder>/<key>.json".
#pragma once

#include <array>
#include <string_view>

namespace common {

struct SavedKeysData {
    static constexpr std::string_view PlayerProgressKey = "Progress";
    static constexpr std::string_view SettingsPath = "Settings";
    /// Kept for files that may still carry it; nothing reads or writes it.
    static constexpr std::string_view FirstGameSessionKey = "FirstGameSession";
    /// What clearing all data deletes, in this order.
    static constexpr std::array<std::string_view, 2> AllKeys = {PlayerProgressKey, SettingsPath};
};

}  // namespace common
