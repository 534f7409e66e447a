// The folder that holds the player's files: progress, settings, preferences and the local service logs.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A plain value, passed to whatever reads or writes the player's files; tests and tools make one anywhere.
class DataFolder final {
public:
    /// `$XDG_DATA_HOME/milepost/`, or `~/.local/share/milepost/` when XDG_DATA_HOME is unset, empty or relative
    /// (as the XDG rules say). With no HOME either, `milepost/` below the temporary folder.
    static DataFolder Default();
    /// The same rule from given values, so that it can be checked without touching the environment; null for unset.
    static DataFolder ForEnvironment(const char* xdgDataHome, const char* home);

    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path File(std::string_view name) const { return _path / name; }
    /// Makes the folder and its parents if missing. Throws std::filesystem::filesystem_error naming it on failure.
    const DataFolder& Create() const;

private:
    std::filesystem::path _path;
};

}  // namespace engine
