/*
 * Keeps one ComponentType per registered class and finds it by content name or by C++ type. Add
 * checks both indexes before it stores a record, so a name and a type are each bound once. Read
 * checks an entry's member names against such a record, then lets the record's own function assign
 * the fields.
 */
#include "engine/scene/ComponentRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace engine {

bool ComponentType::HasField(std::string_view name) const {
    return std::find(Fields.begin(), Fields.end(), name) != Fields.end();
}

ComponentRegistry& ComponentRegistry::Of(World& world) {
    if (auto* registry = world.FindSystem<ComponentRegistry>()) return *registry;
    return world.AddSystem<ComponentRegistry>();
}

const ComponentType& ComponentRegistry::Add(ComponentType type) {
    if (type.Name.empty()) throw std::logic_error("A component type needs a name");
    const ComponentType* byName = Find(type.Name);
    const ComponentType* byType = Find(type.Type);
    // Two null results are equal as well, so byName is tested first. Past this line a match in
    // either index is a clash.
    if (byName && byName == byType) return *byName;
    if (byName)
        throw std::logic_error(fmt::format("The component name \"{}\" is taken by {}", type.Name,
                                           boost::core::demangle(byName->Type.name())));
    if (byType)
        throw std::logic_error(
            fmt::format("{} is registered already, as \"{}\"", boost::core::demangle(type.Type.name()), byType->Name));
    // Each record has its own allocation, so the pointers held by both maps and by callers stay
    // valid when the vector grows.
    _types.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType& added = *_types.back();
    _byName.emplace(added.Name, &added);
    _byType.emplace(added.Type, &added);
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    return Find(typeid(component));
}

std::string ComponentRegistry::Names() const {
    std::string names;
    for (const auto& type : _types) names += (names.empty() ? "" : ", ") + type->Name;
    return names.empty() ? "(none registered)" : names;
}

void ComponentRegistry::Read(const ComponentType& type, const JsonReader& entry, Component& component) {
    entry.ExpectObject();
    // Field names are only recognised in this walk; their values are read by ReadFields after it.
    entry.ForEachMember([&](std::string_view key, const JsonReader& member) {
        if (key == "Type" || type.HasField(key)) return;
        if (key == "Enabled") {
            component.SetEnabled(member.Bool());
            return;
        }
        std::string fields;
        // Fields Period and _lamp end up as "Period, _lamp and Enabled" in the message; a type
        // without fields gives "none but Enabled".
        for (std::string_view field : type.Fields) fields += fmt::format("{}{}", fields.empty() ? "" : ", ", field);
        member.FailWith(fmt::format("{} has no field \"{}\"; it has {}", type.Name, key,
                                    fields.empty() ? "none but Enabled" : fields + " and Enabled"));
    });
    type.ReadFields(entry, component);
}

}  // namespace engine
