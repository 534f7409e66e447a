/*
 * Turns JSON text into a tree that readers can walk. Load checks the file and reads its bytes,
 * then hands them to Parse, which scans the nesting before nlohmann builds the tree. Tree and
 * options end up together in one heap-allocated State, and Root gives out a reader pointing into
 * both.
 */
#include "engine/core/JsonDocument.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"

namespace engine {
namespace {

// Looks for nesting beyond the limit before the parser builds anything, skipping brackets inside strings.
void CheckDepth(std::string_view text, const JsonReadOptions& options) {
    int depth = 0;
    int line = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            // An escape takes the next character with it, so in "a\"[" the inner quote does not
            // end the string and the bracket is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            // With MaxDepth 256 the 256th open bracket passes and the 257th throws. Closers are
            // not matched by kind here, as the parser rejects mismatched ones later.
            if (++depth > options.MaxDepth)
                throw ContentError(options.Source, "",
                                   fmt::format("nested deeper than {} levels at line {}", options.MaxDepth, line));
        } else if (c == ']' || c == '}')
            --depth;
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
std::string ParseProblem(const nlohmann::json::parse_error& error) {
    std::string_view message = error.what();
    if (const auto bracket = message.find("] "); message.starts_with("[json.exception") && bracket != message.npos)
        message.remove_prefix(bracket + 2);
    return fmt::format("malformed JSON: {}", message);
}

}  // namespace

// Readers hold plain pointers to both members. Moving a JsonDocument moves only the pointer to
// this block, so those addresses stay the same.
struct JsonDocument::State {
    nlohmann::json Value;
    JsonReadOptions Options;
};

JsonDocument::JsonDocument(std::unique_ptr<State> state) : _state(std::move(state)) {}
// Defaulted here, where State is complete, because unique_ptr needs the full type to delete it.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text, JsonReadOptions options) {
    CheckDepth(text, options);
    auto state = std::make_unique<State>();
    try {
        state->Value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(options.Source, "", ParseProblem(error));
    }
    // Moved only after parsing, since the catch above still needs options.Source.
    state->Options = std::move(options);
    return JsonDocument(std::move(state));
}

JsonDocument JsonDocument::Load(const std::filesystem::path& file, JsonReadOptions options) {
    // Filled first, so that the refusals below can name the file.
    if (options.Source.empty()) options.Source = file.string();
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) throw ContentError(options.Source, "", "no such file");
    if (!std::filesystem::is_regular_file(status)) throw ContentError(options.Source, "", "not a file");
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw ContentError(options.Source, "", fmt::format("cannot be read: {}", error.message()));
    if (size > MaxFileBytes)
        throw ContentError(options.Source, "",
                           fmt::format("{} bytes, more than the {} a JSON file may have", size, MaxFileBytes));
    std::ifstream stream(file, std::ios::binary);
    std::string text;
    if (stream) {
        text.resize(static_cast<std::size_t>(size));
        stream.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(stream.gcount()));
    }
    // A file that shrank after file_size was taken hits eof and goes on with the bytes that gcount
    // reported; a failure without eof, such as a file that would not open, throws.
    if (!stream && !stream.eof())
        throw ContentError(options.Source, "", fmt::format("cannot be read: {}", std::strerror(errno)));
    return Parse(text, std::move(options));
}

JsonReader JsonDocument::Root() const {
    return {_state->Value, _state->Options};
}
const nlohmann::json& JsonDocument::Value() const {
    return _state->Value;
}
const JsonReadOptions& JsonDocument::Options() const {
    return _state->Options;
}

}  // namespace engine
