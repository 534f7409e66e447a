// The game's window and its OpenGL ES 3.0 context, and the events it gathers once a frame.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceEventQueue.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string Title = "Milepost";
    /// The portrait size the game is laid out for, in window units. On a screen too small for it the window opens
    /// smaller with the same shape; on a dense screen the drawable has more pixels than the window has units.
    glm::ivec2 LogicalSize{540, 960};
    bool Resizable = true;
    /// Draws with no display at all, as `SDL_VIDEODRIVER=offscreen` does. Without either, a machine with no display
    /// is an error rather than a silent invisible window.
    bool Headless = false;
};

/// One window at a time. Its context is current from `Open` until the window is destroyed. Vsync is off: the loop
/// paces itself with a `FramePacer`.
class Window final {
public:
    /// Null when there is no display (and headless drawing was not asked for) or no OpenGL ES 3.0; the reason is
    /// logged as one line and also put in `error`. The library never exits: the caller decides.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Replaces the queue's events with those that arrived since the last call. Call once a frame, before the
    /// frame's `Phase::Input`.
    void PumpEvents();
    DeviceEventQueue& Events() { return _events; }

    /// Shows what was drawn this frame.
    void Present();

    /// Window units; the drawable is `DrawableSize()` pixels.
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    /// Drawable pixels per window unit: 1 on an ordinary screen, 2 on a dense one.
    float PixelScale() const;
    /// Only for tools and tests: the window's size in window units.
    void SetSize(glm::ivec2 size);

    bool Headless() const { return _headless; }
    bool QuitRequested() const { return _quitRequested; }
    bool Focused() const { return _focused; }
    bool Minimised() const { return _minimised; }
    /// "offscreen", "x11", "wayland", ...
    std::string VideoDriver() const;
    /// The GL renderer's own name, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string GpuName() const;

private:
    struct Pointer {
        int Id;
        long long Source;  // The SDL finger id, or -1 for the mouse.
        glm::vec2 Position;
    };

    Window() = default;
    void Push(DeviceEventType type, int pointerId, glm::vec2 position, std::uint32_t milliseconds,
              bool cancelled = false);
    void CancelPointers(std::uint32_t milliseconds);
    glm::vec2 FromWindowUnits(int x, int y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    Pointer* FindPointer(long long source);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    bool _headless = false;
    bool _quitRequested = false;
    bool _focused = true;
    bool _minimised = false;
    DeviceEventQueue _events;
    std::vector<Pointer> _pointers;  // Down now.
};

}  // namespace engine
