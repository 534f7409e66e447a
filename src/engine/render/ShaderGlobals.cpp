/*
 * Keeps one process-wide table of values indexed by property id, with a flag per slot and a
 * version counter. Writes go through Set and raise the version; ShaderProgram::Apply compares it
 * to tell whether its uniforms are stale, then reads through Find.
 */
#include "engine/render/ShaderGlobals.h"

#include <vector>

namespace engine {
namespace {

struct Table {
    std::vector<PropertyValue> Values;
    std::vector<bool> Set;
    // Starts at 1 while a program's last seen version starts at 0, so a program's first Apply
    // uploads its uniforms.
    std::uint64_t Version = 1;
};

Table& Globals() {
    static Table table;
    return table;
}

}  // namespace

void ShaderGlobals::Set(PropertyId id, PropertyValue value) {
    Table& table = Globals();
    if (id < 0) return;
    // The id is the index: id 5 in an empty table grows it to six slots, 0 to 4 unset. Growth
    // moves the values, so pointers from Find do not outlive it.
    if (std::size_t(id) >= table.Values.size()) {
        table.Values.resize(std::size_t(id) + 1);
        table.Set.resize(std::size_t(id) + 1, false);
    }
    table.Values[std::size_t(id)] = std::move(value);
    table.Set[std::size_t(id)] = true;
    ++table.Version;
}

const PropertyValue* ShaderGlobals::Find(PropertyId id) {
    const Table& table = Globals();
    if (id < 0 || std::size_t(id) >= table.Values.size() || !table.Set[std::size_t(id)]) return nullptr;
    return &table.Values[std::size_t(id)];
}

float ShaderGlobals::GetFloat(std::string_view name) {
    const PropertyValue* value = Find(ShaderProperty::Id(name));
    if (!value) return 0;
    if (const float* number = std::get_if<float>(value)) return *number;
    if (const glm::vec4* vector = std::get_if<glm::vec4>(value)) return vector->x;
    return 0;
}

glm::vec4 ShaderGlobals::GetVector(std::string_view name) {
    const PropertyValue* value = Find(ShaderProperty::Id(name));
    if (!value) return glm::vec4(0);
    if (const glm::vec4* vector = std::get_if<glm::vec4>(value)) return *vector;
    if (const float* number = std::get_if<float>(value)) return glm::vec4(*number, 0, 0, 0);
    return glm::vec4(0);
}

std::uint64_t ShaderGlobals::Version() {
    return Globals().Version;
}

void ShaderGlobals::Clear() {
    Table& table = Globals();
    table.Values.clear();
    table.Set.clear();
    // Raised, not reset, so programs notice that the values are gone.
    ++table.Version;
}

}  // namespace engine
