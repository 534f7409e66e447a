// What the text tests share: one font library for the run, the game's font, and a capture of log lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/text/FontLibrary.h"

namespace engine::testing {

inline FontLibrary& SharedFonts() {
    static FontLibrary library;
    return library;
}

/// Roboto Black Italic, the face the game's UI is set in.
inline std::shared_ptr<Font> GameFont() {
    return SharedFonts().Get("Roboto:style=Black Italic");
}

/// Warnings and errors written to the log while it lives, kept off standard error.
class LoggedLines {
public:
    LoggedLines() {
        Log::SetEchoToStandardError(false);
        _id = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) Lines.push_back({level, std::string(line)});
        });
    }
    ~LoggedLines() {
        Log::RemoveListener(_id);
        Log::SetEchoToStandardError(true);
    }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    struct Line {
        LogLevel Level;
        std::string Text;
    };
    std::vector<Line> Lines;

    /// Whether a line of `level` holds `part`.
    bool Has(LogLevel level, std::string_view part) const {
        for (const Line& line : Lines) {
            if (line.Level == level && line.Text.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    int _id;
};

}  // namespace engine::testing
