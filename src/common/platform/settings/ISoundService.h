// The sound middleware as the settings drive it: whether its banks are loaded, and its volume groups.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

/// A volume group ("vca:/Music") as the middleware hands it out.
struct VCA {
    std::string Path;
};

/// Main thread only.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    /// Banks loaded so far, or nothing when the middleware cannot list them.
    virtual std::optional<int> LoadedBankCount() const = 0;
    /// Throws std::runtime_error with the middleware's message when it has no group at `path`.
    virtual VCA GetVCA(std::string_view path) const = 0;
    /// `volume` is 0 to 1.
    virtual void SetVolume(const VCA& group, float volume) = 0;
};

}  // namespace common
