/*
 * Holds the parsed shader sources and the list of variants to compile ahead, in one state shared
 * by the whole process. Find reads and parses a file at the first request and then answers from
 * memory, while Add puts in source text directly. Registering a variant goes through Find, so the
 * directory must be set before file shaders are registered.
 */
#include "engine/render/ShaderCatalogue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Catalogue {
    std::string Directory;
    // std::less<> lets Find look up a string_view without building a string.
    std::map<std::string, std::unique_ptr<ShaderSource>, std::less<>> Sources;  // Null once found unreadable.
    std::vector<ShaderVariant> Variants;
};

// Created at the first call, so it is ready even for code that runs during static initialisation.
Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

// No value means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<std::string> ReadInclude(std::string_view file) {
    return ReadFile(State().Directory + "/" + std::string(file));
}

std::unique_ptr<ShaderSource> ParseOrLog(const std::string& name, const std::string& path, std::string_view text) {
    std::string error;
    auto source = ShaderSource::Parse(name, text, ReadInclude, error);
    if (!source) Log::Error("Shader {}: {}", path, error);
    return source;
}

}  // namespace

// Destroys the parsed sources, including those put in by Add, so pointers from Find must not be
// used afterwards. Registered variants stay.
void ShaderCatalogue::SetDirectory(std::string directory) {
    Catalogue& catalogue = State();
    catalogue.Directory = std::move(directory);
    catalogue.Sources.clear();
}

const std::string& ShaderCatalogue::Directory() {
    return State().Directory;
}

const ShaderSource* ShaderCatalogue::Find(std::string_view name) {
    Catalogue& catalogue = State();
    auto found = catalogue.Sources.find(name);
    if (found != catalogue.Sources.end()) return found->second.get();
    const std::string path = catalogue.Directory + "/" + std::string(name) + ".glsl";
    std::unique_ptr<ShaderSource> source;
    if (std::optional<std::string> text = ReadFile(path))
        source = ParseOrLog(std::string(name), path, *text);
    else
        Log::Error("Shader {}: cannot read the file", path);
    // A failure is stored as null, so the file is not tried and logged again until the directory
    // is set anew or Add replaces the entry.
    return catalogue.Sources.emplace(std::string(name), std::move(source)).first->second.get();
}

// Replaces a source of the same name, which ends the life of pointers to the old one. Text that
// does not parse replaces it with null.
bool ShaderCatalogue::Add(std::string name, std::string_view text) {
    auto source = ParseOrLog(name, name, text);
    // Taken before the move below, which leaves source null.
    const bool parsed = source != nullptr;
    State().Sources[std::move(name)] = std::move(source);
    return parsed;
}

void ShaderCatalogue::RegisterVariant(std::string_view shader, const std::vector<std::string>& keywords) {
    const ShaderSource* source = Find(shader);
    if (!source) return;
    ShaderVariant variant{std::string(shader), source->KeywordMask(keywords)};
    auto& variants = State().Variants;
    // Registering the same shader and mask again changes nothing.
    if (std::find(variants.begin(), variants.end(), variant) == variants.end()) variants.push_back(std::move(variant));
}

void ShaderCatalogue::RegisterAllVariants(std::string_view shader) {
    const ShaderSource* source = Find(shader);
    if (!source) return;
    // One mask per subset of keywords: 3 keywords give masks 0 to 7, so 8 variants. Each further
    // keyword doubles the number.
    const std::uint32_t count = 1u << source->Keywords().size();
    for (std::uint32_t mask = 0; mask < count; ++mask) RegisterVariant(shader, source->KeywordsOf(mask));
}

const std::vector<ShaderVariant>& ShaderCatalogue::Variants() {
    return State().Variants;
}

}  // namespace engine
