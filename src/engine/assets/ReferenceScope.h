// Where the references in a template or scene file point while its fields are read: node paths and asset addresses.
#pragma once

#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Catalogue;
class Component;
class ComponentRegistry;
class JsonReader;
class Node;

/// Open for the reading of one file's fields, on the stack; scopes nest, the newest in force. A node path is written
/// from the file's root: in a template "Body/Wheel FL" is below the template's root node and "" is the root itself;
/// in a scene the first name is one of the scene's root nodes. A component is "Body/Wheel FL:MeshRenderer", or just
/// the node's path when the field's type says which component. Every failure is a ContentError naming the file, the
/// field and the path.
class ReferenceScope final {
public:
    /// Paths start below `root`. Without a catalogue, addresses are not checked.
    ReferenceScope(const ComponentRegistry& registry, const Catalogue* catalogue, Node& root);
    /// Paths start with the name of one of `roots`.
    ReferenceScope(const ComponentRegistry& registry, const Catalogue* catalogue, std::span<Node* const> roots);
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;
    ~ReferenceScope();

    /// `reader` holds the path.
    static Node& ResolveNode(const JsonReader& reader);
    /// The component at the path that `accepts` takes; `type` names what the field holds in errors.
    static Component& ResolveComponent(const JsonReader& reader, std::type_index type,
                                       bool (*accepts)(const Component&));
    /// That the catalogue lists `address`, and as `type` unless that is empty.
    static void CheckAddress(const JsonReader& reader, std::string_view address, std::string_view type);

private:
    static const ReferenceScope& Open(const JsonReader& reader, std::string_view what);
    Node* FindNode(std::string_view path) const;

    const ComponentRegistry* _registry;
    const Catalogue* _catalogue;
    Node* _root = nullptr;      // For a template.
    std::vector<Node*> _roots;  // For a scene.
    const ReferenceScope* _previous;
};

}  // namespace engine
