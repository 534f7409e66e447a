// A program that a whole-program test starts: its output read line by line, signals sent, its exit awaited.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace play {

/// Standard output comes through a pipe, a line at a time; standard error goes to `errorFile`, so that a chatty
/// program never blocks on it. A program still running when this goes is killed. Waits take an upper bound only so
/// that a broken program fails the test instead of hanging it; nothing here measures time.
class ChildProcess final {
public:
    using Clock = std::chrono::steady_clock;

    /// `environment` changes this process's environment for the child: a name mapped to nothing is removed.
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::optional<std::string>>& environment,
                 const std::filesystem::path& errorFile)
        : _errorFile(errorFile) {
        std::map<std::string, std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string line = *entry;
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos) variables[line.substr(0, equals)] = line.substr(equals + 1);
        }
        for (const auto& [name, value] : environment) {
            if (value)
                variables[name] = *value;
            else
                variables.erase(name);
        }
        std::vector<std::string> pairs;
        for (const auto& [name, value] : variables) pairs.push_back(name + "=" + value);
        std::vector<char*> envp, argv;
        for (std::string& pair : pairs) envp.push_back(pair.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = arguments;
        for (std::string& argument : args) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        _out = out[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (Running()) {
            kill(_pid, SIGKILL);
            Wait(std::chrono::seconds(10));
        }
        if (_out >= 0) close(_out);
    }

    bool Started() const { return _pid > 0; }
    pid_t Id() const { return _pid; }

    bool Running() {
        if (!Started() || _status) return false;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) _status = status;
        return !_status;
    }

    /// The next line of standard output without its newline; nothing when the output ends or `limit` passes first.
    std::optional<std::string> ReadLine(Clock::duration limit) {
        const Clock::time_point until = Clock::now() + limit;
        for (;;) {
            if (const std::size_t end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            if (_out < 0) return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd ready{_out, POLLIN, 0};
            if (poll(&ready, 1, int(left)) <= 0) continue;
            char chunk[4096];
            const ssize_t got = read(_out, chunk, sizeof chunk);
            if (got <= 0) {
                close(_out);
                _out = -1;
                continue;
            }
            _buffer.append(chunk, std::size_t(got));
        }
    }

    /// Everything left on standard output once it has closed (or `limit` passed).
    std::string RestOfOutput(Clock::duration limit) {
        std::string rest;
        while (std::optional<std::string> line = ReadLine(limit)) rest += *line + "\n";
        return rest + _buffer;
    }

    void Signal(int signal) const {
        if (Started()) kill(_pid, signal);
    }

    /// The exit code, 128 + the signal for a program killed by one, or nothing while it still runs after `limit`.
    std::optional<int> Wait(Clock::duration limit) {
        const Clock::time_point until = Clock::now() + limit;
        while (Running() && Clock::now() < until) usleep(20000);
        if (!_status) return std::nullopt;
        return WIFEXITED(*_status) ? WEXITSTATUS(*_status) : 128 + WTERMSIG(*_status);
    }

    /// What it has written to standard error so far.
    std::string ErrorText() const {
        std::ifstream file(_errorFile);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// Runs a short command to its end; its standard output, or nothing when it failed or would not finish.
    static std::optional<std::string> Output(const std::vector<std::string>& arguments,
                                             const std::map<std::string, std::optional<std::string>>& environment,
                                             const std::filesystem::path& errorFile,
                                             Clock::duration limit = std::chrono::seconds(30)) {
        ChildProcess command(arguments, environment, errorFile);
        if (!command.Started()) return std::nullopt;
        std::string text = command.RestOfOutput(limit);
        const std::optional<int> code = command.Wait(limit);
        if (code != 0) return std::nullopt;
        return text;
    }

private:
    std::filesystem::path _errorFile;
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
    std::optional<int> _status;
};

}  // namespace play
