// Entry points for turning described records into JSON text and back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/JsonCodec.h"
#include "engine/core/JsonDocument.h"

namespace engine {

/// Fills `value` from a reader, e.g. a component's part of a scene file; what the JSON leaves out keeps its value.
template <typename T>
void ReadJson(const JsonReader& reader, T& value) {
    JsonCodec<T>::Read(reader, value);
}

template <typename T>
void WriteJson(JsonWriter& writer, const T& value) {
    JsonCodec<T>::Write(writer, value);
}

/// Throws ContentError naming `options.Source`, the field and what was expected.
template <typename T>
void ReadJsonText(std::string_view text, T& value, const JsonReadOptions& options = {}) {
    const JsonDocument document = JsonDocument::Parse(text, options);
    JsonCodec<T>::Read(document.Root(), value);
}

/// As ReadJsonText; errors name the file unless `options.Source` names it otherwise.
template <typename T>
void ReadJsonFile(const std::filesystem::path& file, T& value, const JsonReadOptions& options = {}) {
    const JsonDocument document = JsonDocument::Load(file, options);
    JsonCodec<T>::Read(document.Root(), value);
}

template <typename T>
std::string WriteJsonText(const T& value, const JsonWriteOptions& options = {}) {
    JsonWriter writer(options);
    JsonCodec<T>::Write(writer, value);
    return writer.Take();
}

}  // namespace engine
