// Ending a sound instance that its holder is done with.
#pragma once

namespace engine {
class SoundInstance;
}

namespace common {

struct SoundInstanceExtensions final {
    /// Stops the instance at once, without its fade-out, releases it and leaves `instance` the invalid handle. An
    /// invalid handle is left as it is.
    static void Dispose(engine::SoundInstance& instance);
};

}  // namespace common
