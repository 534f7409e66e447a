/*
 * Opens the window, builds the game in a world and repeats one frame until the platform is told to
 * quit. Each turn takes the window's events, runs the world, presents and waits for the pacer,
 * whose measured time becomes the next frame's step. The window is made first, so it outlives the
 * world and the game.
 */
#include "root/Application.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceInput.h"
#include "engine/device/FramePacer.h"
#include "engine/device/Platform.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "root/Game.h"

namespace root {

int RunApplication(int, char**) {
    // Otherwise glibc hands the rasteriser's memory back to the system on every frame.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Blocks below 32 MiB then come from the heap, where the trim threshold applies; a block with
    // its own mapping is returned as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "milepost: %s\n", error.c_str());
        return 1;
    }
    try {
        engine::World world;
        Game game(world, {}, window.get());
        game.Start();
        engine::Platform& platform = engine::Platform::Of(world);
        engine::FramePacer pacer(platform.TargetFrameRate);
        // Only the first frame uses this guess.
        double frameSeconds = 1.0 / 60;
        while (!platform.Quitting()) {
            window->PumpEvents();
            // Before RunFrame, so that the frame sees this turn's input.
            engine::DeliverDeviceEvents(world, window->Events().Events());
            auto* renderer = world.FindSystem<engine::Renderer>();
            if (renderer) renderer->Settings().DrawEachFrame = !window->Minimised();
            world.RunFrame(frameSeconds);
            if (!window->Minimised()) window->Present();
            pacer.SetTargetFrameRate(platform.TargetFrameRate);
            frameSeconds = pacer.Wait();
        }
        game.Shutdown();
    } catch (const std::exception& failure) {
        // By now the game's destructor has already run Shutdown.
        engine::Log::Error("milepost stopped: {}", failure.what());
        return 1;
    }
    return 0;
}

}  // namespace root
