// showcase: the engine on its own in a window, a street and a screen of widgets. It prints "ready" on standard output
// once it has settled, then "drive N" for each tap on Drive; SIGTERM or closing the window ends it with 0. With
// --screenshot PATH it draws the still frame into PATH instead, with no display, and exits.
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceInput.h"
#include "engine/device/FramePacer.h"
#include "engine/device/Platform.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/World.h"
#include "showcase/Showcase.h"

namespace {

int Run(const std::string& assets, const std::string& screenshot) {
    engine::ShaderCatalogue::SetDirectory(assets + "/shaders");
    engine::WindowSettings settings;
    settings.Title = "Milepost showcase";
    // A screenshot needs no display.
    settings.Headless = !screenshot.empty();
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "showcase: %s\n", error.c_str());
        return 1;
    }
    engine::World world;
    engine::RendererSettings drawing;
    drawing.Edges = engine::AntiAliasing::EdgePass;
    auto& renderer = world.AddSystem<engine::Renderer>(world, *window, drawing);
    showcase::Showcase scene(world);
    if (!screenshot.empty()) {
        renderer.Settings().DrawEachFrame = false;
        scene.PlayToStill();
        return renderer.SaveScreenshot(screenshot) ? 0 : 1;
    }

    scene.Driven = [](int drives) {
        std::printf("drive %d\n", drives);
        std::fflush(stdout);
    };
    engine::Platform& platform = engine::Platform::Of(world);
    engine::FramePacer pacer(platform.TargetFrameRate);
    double frameSeconds = 1.0 / 60;
    // Frames on screen until "ready": by then the effects are under way and the controls have eased into place.
    int settling = 30;
    // SDL turns SIGINT and SIGTERM into a quit request, which ends the loop like closing the window.
    while (!platform.Quitting()) {
        window->PumpEvents();
        engine::DeliverDeviceEvents(world, window->Events().Events());
        renderer.Settings().DrawEachFrame = !window->Minimised();
        world.RunFrame(frameSeconds);
        if (!window->Minimised()) window->Present();
        if (settling > 0 && --settling == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
        frameSeconds = pacer.Wait();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    std::string assets = MILEPOST_ASSETS_DIR, screenshot;
    bool understood = argc % 2 == 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--assets")
            assets = argv[i + 1];
        else if (flag == "--screenshot")
            screenshot = argv[i + 1];
        else
            understood = false;
    }
    if (!understood) {
        std::fprintf(stderr, "usage: showcase [--assets DIR] [--screenshot PATH]\n");
        return 2;
    }
    try {
        return Run(assets, screenshot);
    } catch (const std::exception& failure) {
        engine::Log::Error("showcase stopped: {}", failure.what());
        return 1;
    }
}
