// The error raised when a file of content or of saved data cannot be read as the game expects.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Reads as "<file>: <field path>: <problem>", e.g.
/// `assets/configs/Idle Stats Config.json: Levels[3].Price: expected a decimal integer text, got 12.5`.
/// The file or the field is left out when empty.
class ContentError final : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, const std::string& problem);

    const std::string& File() const { return _file; }
    /// Members joined by '.', elements as [index]; empty for the whole file.
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

}  // namespace engine
