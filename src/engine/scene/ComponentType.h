// What the engine knows of one kind of component: its name in content, how to make one, read, copy and walk its fields.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class HandleVisitor;
class JsonReader;
class Node;

/// Made by ComponentRegistry::Register and kept by the registry for its whole life. The fields are the type's
/// described members, its described bases' first.
struct ComponentType {
    std::string Name;  ///< As content writes it after "Type", e.g. "MeshRenderer".
    std::type_index Type;
    std::vector<std::string_view> Fields;

    /// Adds a default one to `node`; its callbacks run as `node` becomes active.
    Component& (*Create)(Node& node);
    /// Reads the fields that `entry` names; the rest keep their values.
    void (*ReadFields)(const JsonReader& entry, Component& component);
    /// Assigns every field of `to` from `from`, handles as they are.
    void (*CopyFields)(const Component& from, Component& to);
    /// Null when the type holds no handle.
    void (*VisitHandles)(Component& component, HandleVisitor& visitor);

    bool HasField(std::string_view name) const;
};

}  // namespace engine
