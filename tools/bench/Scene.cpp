// What a frame of the renderer costs against the bare rasteriser: 150 lit, fogged objects of about 400 triangles
// under a HUD of 10 quads at 540 × 960, beside `raster_floor 540 960 150 400 0` measured in the same run.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SkyLight.h"
#include "engine/render/SunLight.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Divides the scene between the cameras: the main camera's mask has every bit but 1 << 5 set, the
// HUD camera's has only that one, so no object is drawn twice.
constexpr int UiLayer = 5;
std::string floorProgram;  // raster_floor beside this program.
// Stays 0 when raster_floor is absent or gives no number, and the reporter then leaves out the
// ratio.
double floorMilliseconds = 0;

/// The reference scene, drawn by the engine: one camera with sky and fog, 150 spheres in a few paints (so some
/// draws are shared), the ground, and an orthographic HUD camera over it with 10 translucent quads.
struct Bench {
    // Declared before the world, so it is destroyed after it: the renderer lives in the world and
    // was given a reference to this window.
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    // Null when no window could be opened. Frame checks it before using anything else here.
    Renderer* renderer = nullptr;

    // Builds the whole scene and draws it once. If the window fails to open it returns early, with
    // the world and the renderer left null.
    explicit Bench(AntiAliasing edges) {
        std::string error;
        WindowSettings settings;
        settings.Headless = true;
        window = Window::Open(settings, error);
        if (!window) return;
        world = std::make_unique<World>();
        RendererSettings renderSettings;
        renderSettings.Edges = edges;
        // Leaves drawing to the explicit RenderFrame calls, so each timed iteration draws exactly
        // one frame.
        renderSettings.DrawEachFrame = false;
        renderer = &world->AddSystem<Renderer>(*world, *window, renderSettings);
        Scene& scene = world->Active();
        scene.CreateNode("Sun").AddComponent<SunLight>().GetNode().SetEulerAngles({35, -120, 0});
        scene.CreateNode("Sky").AddComponent<SkyLight>();
        ShaderGlobals::SetVector("_IdleFogParam", {-1.0f / 140, 160.0f / 140, 0, 0});

        Node& eye = scene.CreateNode("Camera");
        auto& camera = eye.AddComponent<Camera>();
        camera.CullingMask = ~(1u << UiLayer);
        camera.Far = 400;

        // All the balls share this one mesh, and i % 4 deals the four paints out among them: 38,
        // 38, 37 and 37 balls.
        auto ball = Primitives::Sphere(1.3f, 22);
        std::shared_ptr<Material> paints[4];
        for (int i = 0; i < 4; ++i) {
            paints[i] = Material::Create("Lit");
            paints[i]->SetColor("_BaseColor", {0.8f, 0.3f + 0.15f * float(i), 0.2f, 1});
            paints[i]->SetFloat("_Gloss", 0.8f);
        }
        for (int i = 0; i < 150; ++i) {
            // Comes to 10 + i, so the balls stand one unit apart from z = 10 to z = 159.
            const float z = 10 + 150.0f * float(i) / 150;
            auto& drawn = scene.CreateNode("Ball").AddComponent<MeshRenderer>(ball, paints[i % 4]);
            // i * 37 % 21 visits all 21 columns before it repeats, and multiplying by z widens the
            // spread with distance, so the balls fill the view near and far. Ball 1 has column 16
            // - 10 = 6 and z = 11, which gives x = 6 × 11 × 0.03 = 1.98. raster_floor.cpp places
            // its balls by the same formula; change both together or the ratio loses its meaning.
            drawn.GetNode().SetPosition({float(i * 37 % 21 - 10) * z * 0.03f, -2, z});
        }
        auto ground = Material::Create("Lit");
        ground->SetColor("_BaseColor", {0.35f, 0.36f, 0.4f, 1});
        scene.CreateNode("Ground")
            .AddComponent<MeshRenderer>(Primitives::Plane({400, 300}), ground)
            .GetNode()
            .SetPosition({0, -3, 150});

        Node& hudEye = scene.CreateNode("HUD Camera");
        auto& hud = hudEye.AddComponent<Camera>();
        hud.Orthographic = true;
        hud.OrthographicSize = 1;
        hud.Near = -1;
        hud.Far = 1;
        // Clearing only the depth keeps the picture of the main camera underneath, and the high
        // Order below makes the HUD come after it.
        hud.Clear = CameraClear::DepthOnly;
        hud.CullingMask = 1u << UiLayer;
        hud.Order = 100;
        auto panel = Material::Create("Unlit");
        panel->SetColor("_BaseColor", {0.5f, 0.7f, 0.9f, 0.8f});
        // The panels are 80% opaque, so they are queued as transparent, blended over the scene and
        // kept from writing depth.
        panel->Queue = RenderQueue::Transparent;
        panel->Blend = BlendMode::Alpha;
        panel->DepthWrite = false;
        // The sizes are those of raster_floor's panels, given there in clip space. An orthographic
        // size of 1 makes the view 2 units high but only 2 × 540 / 960 wide, so x values are
        // scaled by 540 / 960 and y values are used as they are: the quad is about 0.214 wide and
        // 0.26 high.
        auto quad = Primitives::Quad({0.19f * 2 * 540 / 960, 0.13f * 2});
        for (int i = 0; i < 10; ++i) {
            auto& drawn = scene.CreateNode("Panel").AddComponent<MeshRenderer>(quad, panel);
            drawn.Layer = UiLayer;
            // Two rows of five: panels 0 to 4 along the top edge and 5 to 9 along the bottom, with
            // x running from -0.8 to 0.8 before scaling.
            drawn.GetNode().SetPosition({(float(i % 5) * 0.4f - 0.8f) * 540 / 960, i < 5 ? 0.85f : -0.85f, 0});
        }
        // The variants have to be registered before WarmUp. With the warm-up and one full frame
        // done here, first-use costs fall outside the timed loop.
        ShaderCatalogue::RegisterVariant("Lit", {});
        ShaderCatalogue::RegisterVariant("Unlit", {});
        renderer->WarmUp();
        renderer->RenderFrame();
    }
};

// Builds a new window, world and scene for the anti-aliasing mode passed as the benchmark's
// argument; only drawing is timed.
void Frame(benchmark::State& state) {
    const auto edges = AntiAliasing(state.range(0));
    Bench bench(edges);
    if (!bench.renderer) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        bench.renderer->RenderFrame();
        // Waits until the frame has really been drawn. Without it the loop would time little more
        // than handing the commands over. raster_floor ends its frames the same way.
        glFinish();
    }
    // These figures describe the last frame drawn; the scene does not change between frames.
    const FrameStats& stats = bench.renderer->Stats();
    state.counters["draws"] = stats.DrawCalls;
    state.counters["triangles"] = stats.Triangles;
    state.counters["floor_ms"] = floorMilliseconds;
    // Per-iteration seconds are only known after the run; the ratio is printed by main.
}
// Wall-clock time is used because drawing may be done by other threads or the GPU, which the main
// thread's processor time leaves out. The floor is measured without multisampling, so all three
// modes are compared with the same plain figure.
BENCHMARK(Frame)
    ->Arg(int(AntiAliasing::None))
    ->Arg(int(AntiAliasing::EdgePass))
    ->Arg(int(AntiAliasing::Multisample4))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

/// Prints the ratio of each frame to the floor under the table.
class Reporter final : public benchmark::ConsoleReporter {
public:
    // Prints the usual table first, then one line for each run that has iterations; a run skipped
    // for want of a window has none. The adjusted time is per iteration and in the benchmark's
    // unit, milliseconds, the same as the floor: 12 ms over a floor of 8 ms prints 1.50 x.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (floorMilliseconds > 0 && run.iterations > 0)
                std::printf("%s: %.2f ms a frame, %.2f x raster_floor (%.2f ms)\n", run.benchmark_name().c_str(),
                            run.GetAdjustedRealTime(), run.GetAdjustedRealTime() / floorMilliseconds,
                            floorMilliseconds);
    }
};

}  // namespace

// The floor is measured before the benchmarks run, so the two never compete for the processor, and
// the reporter has the figure when it prints the first result.
int main(int argc, char** argv) {
    Log::SetEchoToStandardError(false);
    const std::filesystem::path self = std::filesystem::absolute(argv[0]).parent_path();
    ShaderCatalogue::SetDirectory((self / "../../../assets/shaders").lexically_normal().string());
    // The environment variable wins over the folder worked out from the program's own location,
    // because it is applied second.
    if (const char* assets = std::getenv("MILEPOST_ASSETS_DIR"))
        ShaderCatalogue::SetDirectory(std::string(assets) + "/shaders");
    floorProgram = (self / "raster_floor").string();
    // The floor's median of three runs, as the machine's load comes and goes.
    std::vector<double> floors;
    for (int run = 0; run < 3 && std::filesystem::exists(floorProgram); ++run) {
        // The arguments have to describe the scene built in Bench: width, height, draws, triangles
        // per draw, samples. The path is quoted for the sake of spaces, and stderr is dropped
        // because raster_floor writes its driver's name there.
        const std::string command = "SDL_VIDEODRIVER=offscreen '" + floorProgram + "' 540 960 150 400 0 2>/dev/null";
        double milliseconds = 0;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            // A run that fails exits without printing a number, so it is left out rather than
            // counted as 0.
            if (std::fscanf(pipe, "%lf", &milliseconds) == 1) floors.push_back(milliseconds);
            pclose(pipe);
        }
    }
    std::sort(floors.begin(), floors.end());
    // With three results this takes the middle one; with two it takes the slower.
    if (!floors.empty()) floorMilliseconds = floors[floors.size() / 2];
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
