// An X display of a test's own: Xvfb on the first free display number from :91, gone with the test.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "play/ChildProcess.h"

namespace play {

/// 1280 × 1024 at 24 bits, no window manager, no network listener, no access control.
class VirtualDisplay final {
public:
    /// Null, with the reason in `why`, when Xvfb (or xdotool, which the tests drive it with) is missing or no
    /// display will start. `scratch` holds the server's log.
    static std::unique_ptr<VirtualDisplay> Start(const std::filesystem::path& scratch, std::string& why) {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (!OnPath(tool)) {
                why = std::string(tool) + " is not installed";
                return nullptr;
            }
        // Other tests may be taking displays at the same moment: a server that loses the race exits, and the next
        // number is tried.
        for (int number = 91; number < 140; ++number) {
            const std::string name = ":" + std::to_string(number);
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
            auto server = std::make_unique<ChildProcess>(
                std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-ac"},
                std::map<std::string, std::optional<std::string>>{}, scratch / ("xvfb" + name.substr(1) + ".log"));
            if (!server->Started()) break;
            const auto until = ChildProcess::Clock::now() + std::chrono::seconds(30);
            while (server->Running() && !std::filesystem::exists(socket) && ChildProcess::Clock::now() < until)
                usleep(20000);
            // The socket may be a rival's that took the number first: the lock names the server that holds it.
            if (!server->Running() || !std::filesystem::exists(socket) || LockHolder(lock) != server->Id()) continue;
            std::unique_ptr<VirtualDisplay> display(new VirtualDisplay(name, std::move(server)));
            // The socket is there before the server answers: ask it something.
            if (!ChildProcess::Output({"xdotool", "getdisplaygeometry"}, display->Environment(),
                                      scratch / "xdotool.log")) {
                why = "Xvfb started on " + name + " but does not answer";
                return nullptr;
            }
            return display;
        }
        why = "Xvfb would not start on any display from :91 to :139";
        return nullptr;
    }

    ~VirtualDisplay() {
        _server->Signal(SIGTERM);
        _server->Wait(std::chrono::seconds(10));
    }

    /// ":91" and so on.
    const std::string& Name() const { return _name; }

    /// What a program needs to open its window here: this display, and none of the settings that would send SDL
    /// elsewhere (the offscreen driver that the test programs run with, a Wayland compositor).
    std::map<std::string, std::optional<std::string>> Environment() const {
        return {{"DISPLAY", _name},
                {"SDL_VIDEODRIVER", std::nullopt},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"XAUTHORITY", std::nullopt}};
    }

private:
    VirtualDisplay(std::string name, std::unique_ptr<ChildProcess> server)
        : _name(std::move(name)), _server(std::move(server)) {}

    /// The process id written in a display's lock file, or 0.
    static pid_t LockHolder(const std::string& lock) {
        std::ifstream file(lock);
        long id = 0;
        file >> id;
        return pid_t(id);
    }

    static bool OnPath(std::string_view program) {
        const char* path = std::getenv("PATH");
        std::string_view rest = path ? path : "";
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::filesystem::path folder(rest.substr(0, colon));
            if (access((folder / program).c_str(), X_OK) == 0) return true;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        return false;
    }

    std::string _name;
    std::unique_ptr<ChildProcess> _server;
};

}  // namespace play
