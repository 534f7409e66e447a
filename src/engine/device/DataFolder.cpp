/*
 * Chooses the data folder from environment values, without creating anything until `Create` is
 * called.
 */
#include "engine/device/DataFolder.h"

#include <cstdlib>

namespace engine {

DataFolder DataFolder::Default() {
    return ForEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

DataFolder DataFolder::ForEnvironment(const char* xdgDataHome, const char* home) {
    // An empty string gives an empty path, which is not absolute, so it falls through as an unset
    // one does.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return DataFolder(std::filesystem::path(xdgDataHome) / "milepost");
    if (home && *home) return DataFolder(std::filesystem::path(home) / ".local/share/milepost");
    // With an error code passed in, a missing temporary folder does not throw.
    std::error_code error;
    return DataFolder(std::filesystem::temp_directory_path(error) / "milepost");
}

const DataFolder& DataFolder::Create() const {
    std::filesystem::create_directories(_path);
    return *this;
}

}  // namespace engine
