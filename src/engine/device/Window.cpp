/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's input into the engine's own device
 * events. Open works in steps; a failed step returns null, and the destructor undoes what was
 * already made. Afterwards PumpEvents refills the queue, with mouse and finger positions converted
 * to drawable pixels from the bottom left. The pointers held down are kept in _pointers, which
 * decides whether a move or release is passed on, so the events of one pointer begin with a down
 * and end with one up.
 */
#include "engine/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/device/GpuContext.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define MILEPOST_LEAK_CHECKS 1
#endif
#endif

namespace engine {
namespace {

/// The GL driver keeps some of what it allocates for a context in places the leak checker cannot see; that memory is
/// the driver's, not ours, so it is left out of the check while the window and its context are made.
class DriverAllocations final {
public:
#ifdef MILEPOST_LEAK_CHECKS
    // Allocations this thread makes while the object lives are ignored by the leak checker.
    // Without the checker the class is empty.
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#endif
};

// Otherwise glibc hands the software rasteriser's memory back to the system every frame, which was measured to make
// frames up to five times slower.
void KeepHeapMemory() {
    static const bool done = [] {
        // Up to 256 MiB of free memory at the top of the heap is kept instead of trimmed, and
        // blocks below 32 MiB come from the heap rather than from mappings of their own, which go
        // back to the system when freed.
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        return true;
    }();
    (void)done;
}

bool OffscreenAsked(const WindowSettings& settings) {
    if (settings.Headless) return true;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "offscreen";
}

// The driver sets its rasteriser up on the first draw of a context. One invisible triangle here keeps that set-up
// out of the first frame's time, and out of the leak check with the rest of the driver's own memory.
void PrimeDriver() {
    // With z = 2 and w = 1 the vertices lie outside the clip range of -1 to 1, so the triangle is
    // clipped away and no pixel changes.
    const char* vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0, 0.0, 2.0, 1.0); }";
    const char* fragment = "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(0.0); }";
    const GLuint program = glCreateProgram();
    for (const auto& [kind, code] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &code, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion: it stays alive while attached and goes with the
        // program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Waits for the draw to complete; otherwise the set-up could still be pending when the first
    // frame starts.
    glFinish();
    glUseProgram(0);
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &array);
    glDeleteProgram(program);
}

std::unique_ptr<Window> Fail(std::string& error, std::string message) {
    Log::Error(message);
    error = std::move(message);
    return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    KeepHeapMemory();
    [[maybe_unused]] const DriverAllocations driverMemory;
    const bool headless = OffscreenAsked(settings);
    // The driver is picked when the video system starts, so the hint has to come before that.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The mouse stands in for the finger and real touches are handled too, so neither may imitate the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An earlier window leaves the video system running, so a later Open skips the start.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail(error, fmt::format("Cannot start the video system: {}", SDL_GetError()));

    std::unique_ptr<Window> window(new Window);
    window->_headless = headless;
    // From here the destructor undoes whatever was done.
    const std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Catches SDL having settled on the offscreen driver by itself: unless it was asked for, that
    // counts as a failure.
    if (video == "offscreen" && !headless)
        return Fail(error,
                    "No display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                    "set SDL_VIDEODRIVER=offscreen to run without one");

    glm::ivec2 size = settings.LogicalSize;
    SDL_Rect usable;
    // The requested size stays as it is when the display cannot be measured or reports an empty
    // area.
    if (!headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        // Leave room for the title bar and a margin, keeping the portrait shape.
        const float fit =
            std::min({1.0f, 0.92f * float(usable.h) / float(size.y), 0.92f * float(usable.w) / float(size.x)});
        // A request of 540x960 on a usable area of 1366x720 gives a fit of min(1, 0.69, 2.33) =
        // 0.69 and a window of 372x662, fractions dropped. The lower bound of 1 keeps a side from
        // becoming zero.
        size = glm::max(glm::ivec2(glm::vec2(size) * fit), glm::ivec2(1));
    }

    // These attributes only affect windows and contexts created after them, so they must precede
    // both calls below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    window->_window =
        SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window->_window) return Fail(error, fmt::format("Cannot open the window: {}", SDL_GetError()));
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) return Fail(error, fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) return Fail(error, "OpenGL ES 3.0 is not available: the driver offers an older version");
    SDL_GL_SetSwapInterval(0);
    PrimeDriver();
    GpuContext::Begin();
    Log::Info("Window {}x{} ({}x{} pixels) on {}, {}", size.x, size.y, window->DrawableSize().x,
              window->DrawableSize().y, video, window->GpuName());
    return window;
}

Window::~Window() {
    if (_context) {
        // Taken down in the reverse order of Open: End runs while the context still exists, and
        // the context goes before its window. Members that a failed Open left null are skipped.
        GpuContext::End();
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
    // The video system stays up until the process ends: shutting it down unloads the GL driver, whose memory is
    // then reported as leaked, and the next window would load it all again.
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

float Window::PixelScale() const {
    const glm::ivec2 size = Size();
    // 1080 pixels across 540 units give 2. A width of zero gives 1 instead of a division by zero.
    return size.x > 0 ? float(DrawableSize().x) / float(size.x) : 1.0f;
}

void Window::SetSize(glm::ivec2 size) {
    SDL_SetWindowSize(_window, size.x, size.y);
}

std::string Window::VideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

std::string Window::GpuName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

glm::vec2 Window::FromWindowUnits(int x, int y) const {
    const glm::ivec2 size = Size();
    // SDL counts y downwards from the top, so it is flipped before scaling: in a 540x960 window
    // with 1080x1920 pixels, (100, 60) becomes (200, 1800). The lower bound of 1 avoids dividing
    // by zero.
    const glm::vec2 scale = glm::vec2(DrawableSize()) / glm::vec2(glm::max(size, glm::ivec2(1)));
    return {float(x) * scale.x, float(size.y - y) * scale.y};
}

// Touches arrive as fractions of the window with y from the top: (0.5, 0.25) on 1080x1920 pixels
// becomes (540, 1440).
glm::vec2 Window::FromNormalised(float x, float y) const {
    const glm::vec2 drawable(DrawableSize());
    return {x * drawable.x, (1 - y) * drawable.y};
}

Window::Pointer* Window::FindPointer(long long source) {
    for (Pointer& pointer : _pointers)
        if (pointer.Source == source) return &pointer;
    return nullptr;
}

void Window::Push(DeviceEventType type, int pointerId, glm::vec2 position, std::uint32_t milliseconds, bool cancelled) {
    DeviceEvent event;
    event.Type = type;
    event.PointerId = pointerId;
    event.Position = position;
    // Read when the event is queued, so a Resized event carries the new size.
    event.Size = DrawableSize();
    event.Cancelled = cancelled;
    event.Milliseconds = milliseconds;
    _events.Push(event);
}

// Ends each held pointer at its last known position. With the list emptied, a real release that
// arrives later finds no pointer and is dropped, so no second up is sent.
void Window::CancelPointers(std::uint32_t milliseconds) {
    for (const Pointer& pointer : _pointers)
        Push(DeviceEventType::PointerUp, pointer.Id, pointer.Position, milliseconds, true);
    _pointers.clear();
}

void Window::PumpEvents() {
    _events.Clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const std::uint32_t ms = event.common.timestamp;
        switch (event.type) {
            case SDL_QUIT:
                _quitRequested = true;
                Push(DeviceEventType::QuitRequested, MousePointerId, {}, ms);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _focused = true;
                        Push(DeviceEventType::FocusGained, MousePointerId, {}, ms);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _focused = false;
                        // Comes before FocusLost, so a reader sees the held pointers end first. If
                        // a minimise follows, the list is already empty and no up is repeated.
                        CancelPointers(ms);
                        Push(DeviceEventType::FocusLost, MousePointerId, {}, ms);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        Push(DeviceEventType::Resized, MousePointerId, {}, ms);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        CancelPointers(ms);
                        Push(DeviceEventType::Minimised, MousePointerId, {}, ms);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        // SDL also reports a restore when a maximised window returns to its normal
                        // size, so this is passed on only after a minimise.
                        if (_minimised) Push(DeviceEventType::Restored, MousePointerId, {}, ms);
                        _minimised = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes up from touches are skipped, as the finger cases
                // below already handle those touches.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (!FindPointer(-1)) {
                    const glm::vec2 at = FromWindowUnits(event.button.x, event.button.y);
                    _pointers.push_back({MousePointerId, -1, at});
                    Push(DeviceEventType::PointerDown, MousePointerId, at, ms);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                if (Pointer* pointer = FindPointer(-1)) {
                    pointer->Position = FromWindowUnits(event.motion.x, event.motion.y);
                    Push(DeviceEventType::PointerMove, MousePointerId, pointer->Position, ms);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (FindPointer(-1)) {
                    std::erase_if(_pointers, [](const Pointer& p) { return p.Source == -1; });
                    Push(DeviceEventType::PointerUp, MousePointerId, FromWindowUnits(event.button.x, event.button.y),
                         ms);
                }
                break;
            case SDL_FINGERDOWN: {
                // The mouse uses source -1, so ids below zero are raised to 0 and cannot be taken
                // for it.
                const long long source = std::max<long long>(event.tfinger.fingerId, 0);
                if (FindPointer(source)) break;
                int id = 1;
                // Finds the lowest id from 1 up that no held pointer has: with 1 and 2 down,
                // lifting 1 gives id 1 to the next finger.
                while (std::any_of(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.Id == id; }))
                    ++id;
                const glm::vec2 at = FromNormalised(event.tfinger.x, event.tfinger.y);
                _pointers.push_back({id, source, at});
                Push(DeviceEventType::PointerDown, id, at, ms);
                break;
            }
            case SDL_FINGERMOTION:
                if (Pointer* pointer = FindPointer(std::max<long long>(event.tfinger.fingerId, 0))) {
                    pointer->Position = FromNormalised(event.tfinger.x, event.tfinger.y);
                    Push(DeviceEventType::PointerMove, pointer->Id, pointer->Position, ms);
                }
                break;
            case SDL_FINGERUP:
                if (Pointer* pointer = FindPointer(std::max<long long>(event.tfinger.fingerId, 0))) {
                    // Copied first, because the erase moves or destroys the element that pointer
                    // refers to.
                    const int id = pointer->Id;
                    const long long source = pointer->Source;
                    std::erase_if(_pointers, [&](const Pointer& p) { return p.Source == source; });
                    Push(DeviceEventType::PointerUp, id, FromNormalised(event.tfinger.x, event.tfinger.y), ms);
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
