// A parsed JSON text or file, kept together with the options that its readers report errors with.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/JsonOptions.h"
#include "engine/core/JsonReader.h"

namespace engine {

/// Parsing refuses, with a ContentError naming the source, malformed text, nesting deeper than
/// `JsonReadOptions::MaxDepth`, and files that are missing, unreadable or larger than MaxFileBytes.
/// Readers from Root() must not outlive the document; moving the document keeps them valid.
class JsonDocument final {
public:
    static constexpr std::uintmax_t MaxFileBytes = 64u << 20;

    static JsonDocument Parse(std::string_view text, JsonReadOptions options = {});
    /// An empty `options.Source` is filled with the file's path.
    static JsonDocument Load(const std::filesystem::path& file, JsonReadOptions options = {});

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonReader Root() const;
    const nlohmann::json& Value() const;
    const JsonReadOptions& Options() const;

private:
    struct State;
    explicit JsonDocument(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace engine
