// Whether the GL context that made a GPU object is still there to free it.
#pragma once

#include <cstdint>

namespace engine {

/// GPU objects (meshes, textures, programs) may outlive the window in tests and at shutdown. Each remembers the
/// generation current when it was made and frees its GL names only while that generation is alive.
class GpuContext final {
public:
    /// 0 while no context is current.
    static std::uint32_t Current();
    static bool Alive(std::uint32_t generation) { return generation != 0 && generation == Current(); }

    /// Called by the window as its context is made and destroyed.
    static void Begin();
    static void End();
};

}  // namespace engine
