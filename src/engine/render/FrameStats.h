// What the last frame cost the GPU, for the developer overlay, benchmarks and tests.
#pragma once

namespace engine {

struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
    /// Renderers drawn, and renderers left out by their camera's view or culling mask.
    int Visible = 0;
    int Culled = 0;
    /// Renderers drawn in a call shared with others (same mesh and material).
    int Instanced = 0;
    int Cameras = 0;
};

}  // namespace engine
